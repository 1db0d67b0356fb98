#pragma once

#include "message_round_trip.h"

#include "arg_list.h"
#include "log_capture.h"
#include "request.h"
#include "response.h"

#include <QSharedPointer>
#include <QString>
#include <QStringList>

namespace client_server_protocol_test {

using NullCheck = bool (*)(const ArgList &);

// Whether the class reads the list as its null message.
template <class T> bool readsAsNull(const ArgList &args)
{
    return T::fromArgs(args).isNull();
}

// Why a message fails the round trip, prints another text than the given one (an empty text is
// not compared) or logs anything on the way; empty when it does not.
inline QString roundTripAndTextMismatch(const client_server_protocol::NetworkMessage &message,
                                        const QString &text)
{
    test_support::LogCapture capture;
    const QString mismatch = roundTripMismatch(message);
    if (!mismatch.isEmpty()) {
        return mismatch;
    }
    if (!text.isEmpty() && message.toString() != text) {
        return "debug text " + message.toString();
    }
    return capture.count() == 0 ? QString() : "logs " + capture.texts().join('|');
}

// Why reading the list does not give the expected null flag, or a null message comes without
// exactly the one line "Wrong args:" with the list; empty when it does.
inline QString readMismatch(NullCheck readsNull, const ArgList &args, bool isNull)
{
    test_support::LogCapture capture;
    if (readsNull(args) != isNull) {
        return isNull ? "read as valid" : "read as null";
    }
    const QStringList expected =
        isNull ? QStringList{"Wrong args: \"" + args.toString() + "\""} : QStringList();
    return capture.texts() == expected ? QString() : "logs " + capture.texts().join('|');
}

// Why the error-response factory does not answer the request with a response of the given type
// (0: no response) carrying its request id and the error; empty when it does.
inline QString errorResponseMismatch(const client_server_protocol::NetworkMessage &request,
                                     int responseType)
{
    using namespace client_server_protocol;
    const ResponseError error(QString("refused"));
    const QSharedPointer<Response> response =
        NetworkMessage::createResponse(static_cast<const Request &>(request), error);
    if (!response) {
        return responseType == 0 ? QString() : "no response";
    }
    if (int(response->type().value()) != responseType) {
        return "response " + response->type().name();
    }
    if (response->isNull() ||
        response->requestId() != static_cast<const Request &>(request).requestId() ||
        response->error().errorText() != error.errorText()) {
        return "response " + response->toString();
    }
    return QString();
}

} // namespace client_server_protocol_test
