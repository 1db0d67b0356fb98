#pragma once

#include "request.h"
#include "request_id_and_error_response.h"

namespace client_server_protocol {

// Whether the client's user is idle.
class SetIdleStateRequest final : public Request
{
public:
    SetIdleStateRequest();
    SetIdleStateRequest(qint32 requestId, bool isIdleState);

    static SetIdleStateRequest fromArgs(const ArgList &args);
    ArgList toArgs() const override;
    QString toString() const override;

    bool isIdleState() const { return m_isIdleState; }

private:
    bool m_isIdleState;
};

// The answer to SetIdleStateRequest.
class SetIdleStateResponse final
    : public RequestIdAndErrorResponse<SetIdleStateResponse,
                                       NetworkMessageType::SetIdleStateResponse>
{
public:
    using RequestIdAndErrorResponse::RequestIdAndErrorResponse;
};

} // namespace client_server_protocol
