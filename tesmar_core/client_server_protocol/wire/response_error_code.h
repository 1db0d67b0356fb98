#pragma once

#include "util/enum_class.h"

namespace client_server_protocol {

#define TESMAR_RESPONSE_ERROR_CODES(X)                                                             \
    X(NoError, 0)                                                                                  \
    X(CommonError, 1)                                                                              \
    X(ClientError, 2)                                                                              \
    X(ServerError, 3)

struct ResponseErrorCodeValues {
    enum Value : qint8 { TESMAR_RESPONSE_ERROR_CODES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_RESPONSE_ERROR_CODES(KELVO_ENUM_ENTRY)}};
};

// The kind of failure that a response reports.
class ResponseErrorCode : public EnumClass<ResponseErrorCode, ResponseErrorCodeValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list gives CommonError.
    KELVO_ENUM_CHECKED_FROM_INT(ResponseErrorCode, CommonError, "Unexpected value:")
    KELVO_ENUM_CHECKED_NAME("Unexpected m_value:", Bare)
};

} // namespace client_server_protocol
