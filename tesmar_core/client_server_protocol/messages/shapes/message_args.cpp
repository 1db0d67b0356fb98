#include "messages/shapes/message_args.h"

#include "wire/response_error.h"

#include <QStringList>

namespace client_server_protocol {

ArgList MessageArgs::requestId(qint32 requestId)
{
    ArgList args;
    args.appendInt32(requestId);
    return args;
}

ArgList MessageArgs::requestIdAndError(qint32 requestId, const ResponseError &error)
{
    ArgList args = MessageArgs::requestId(requestId);
    args.appendByteArray(error.toByteArray());
    return args;
}

ArgList MessageArgs::requestIdAndByteArray(qint32 requestId, const QByteArray &bytes)
{
    ArgList args = MessageArgs::requestId(requestId);
    args.appendByteArray(bytes);
    return args;
}

ArgList MessageArgs::byteArray(const QByteArray &bytes)
{
    ArgList args;
    args.appendByteArray(bytes);
    return args;
}

QString MessageArgs::redactedDump(const ArgList &args)
{
    // Entries are taken off the end of a copy: each removal shows where the last entry starts
    // and how long it is.
    const QByteArray bytes = args.toByteArray();
    ArgList rest = args;
    QStringList items;
    qsizetype end = bytes.size();
    while (rest.count() > 0) {
        rest.removeLast();
        const qsizetype start = rest.toByteArray().size();
        const ArgList::Type type = ArgList::typeFromTag(bytes.at(start));
        items.prepend(QStringLiteral("%1(%2 bytes)").arg(ArgList::typeName(type)).arg(end - start));
        end = start;
    }
    return QStringLiteral("ArgList[") + items.join(QStringLiteral(", ")) + QStringLiteral("]");
}

} // namespace client_server_protocol
