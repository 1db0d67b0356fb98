#pragma once

#include <algorithm>
#include <cstddef>

namespace storage_impl {

// The text of a statement fixed at compile time. Only string literals and other constants
// convert to it, so nothing from outside can become a pooled statement; its address is its
// identity in the statement pool.
class SqlLiteral
{
public:
    template <std::size_t N>
    consteval SqlLiteral(const char (&text)[N])
        : m_text(text)
        , m_isSelect(startsWithSelect(text, N - 1))
    {
    }

    const char *text() const { return m_text; }
    // Begins with "SELECT ": the statement only reads.
    bool isSelect() const { return m_isSelect; }

private:
    static consteval bool startsWithSelect(const char *text, std::size_t length)
    {
        constexpr char prefix[] = "SELECT ";
        if (length < sizeof(prefix) - 1)
            return false;
        for (std::size_t i = 0; i < sizeof(prefix) - 1; ++i) {
            if (text[i] != prefix[i])
                return false;
        }
        return true;
    }

    const char *m_text;
    bool m_isSelect;
};

// Fixed statement text as a template argument or as a constant that a SqlLiteral takes
// (text.m_text).
template <std::size_t N> struct SqlText {
    constexpr SqlText() = default;
    constexpr SqlText(const char (&text)[N]) { std::copy_n(text, N, m_text); }

    // Public, as a template argument must be.
    char m_text[N] = {};
};

// The parts one after the other: joinedSql<"SELECT * FROM ", table>.m_text.
template <SqlText... parts>
inline constexpr auto joinedSql = [] {
    SqlText<(sizeof(parts.m_text) + ...) - sizeof...(parts) + 1> joined;
    char *end = joined.m_text;
    ((end = std::copy_n(parts.m_text, sizeof(parts.m_text) - 1, end)), ...);
    return joined;
}();

} // namespace storage_impl
