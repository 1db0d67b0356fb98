#pragma once

#include "values/arg_list.h"

#include <QByteArray>
#include <QString>

namespace client_server_protocol {

class ResponseError;

// Writers shared by the message classes of one argument shape, and the redacted dump that the
// "Wrong args:" line of a class carrying a secret prints instead of the list.
class MessageArgs
{
public:
    // [Int32 request id]
    static ArgList requestId(qint32 requestId);
    // [Int32 request id, ByteArray error]
    static ArgList requestIdAndError(qint32 requestId, const ResponseError &error);
    // [Int32 request id, ByteArray bytes]
    static ArgList requestIdAndByteArray(qint32 requestId, const QByteArray &bytes);
    // [ByteArray bytes]
    static ArgList byteArray(const QByteArray &bytes);

    // "ArgList[" and each element as its type name and encoded size, "Int32(5 bytes)", then
    // "]": no value is shown.
    static QString redactedDump(const ArgList &args);
};

} // namespace client_server_protocol
