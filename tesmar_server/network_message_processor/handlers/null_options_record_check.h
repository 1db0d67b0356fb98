#pragma once

#include "wire/response_error.h"

#include <QString>

#include <memory>

namespace network_message_processor_impl {

inline const QString nullOptionsRecordErrorText = QStringLiteral("Invalid options record.");

// The first step of every handler that stores an options record: a record that did not decode
// arrives null and would be written back with every field blank. Null when the record may be
// stored; otherwise the request's response with CommonError, to be returned before anything is
// written:
//   if (auto refusal = nullOptionsRecordRefusal<XResponse>(m_request, m_request.xOptions()))
//       return refusal;
template <class Response, class Request, class Record>
std::unique_ptr<Response> nullOptionsRecordRefusal(const Request &request, const Record &record)
{
    if (!record.isNull())
        return nullptr;
    return std::make_unique<Response>(
        request.requestId(), client_server_protocol::ResponseError(nullOptionsRecordErrorText));
}

} // namespace network_message_processor_impl
