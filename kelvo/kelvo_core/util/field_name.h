#pragma once

#include <algorithm>
#include <cstddef>

// A field name given as a template argument, for the debug texts of classes that share one
// implementation: FieldName("m_roomId").
template <std::size_t N> struct FieldName {
    constexpr FieldName(const char (&text)[N]) { std::copy_n(text, N, m_text); }

    // Public, as a template argument must be.
    char m_text[N];
};
