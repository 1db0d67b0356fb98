#include "hex_bytes.h"

namespace test_support {

QByteArray hexBytes(const char *hex)
{
    QByteArray digits(hex);
    digits.replace(' ', "").replace('\n', "").replace('\t', "");
    return QByteArray::fromHex(digits);
}

} // namespace test_support
