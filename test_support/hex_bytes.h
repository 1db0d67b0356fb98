#pragma once

#include <QByteArray>

namespace test_support {

// Bytes from hex text such as "04 01 00 18"; blanks and line breaks are ignored.
QByteArray hexBytes(const char *hex);

} // namespace test_support
