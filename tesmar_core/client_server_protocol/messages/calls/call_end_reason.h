#pragma once

#include "util/enum_class.h"

namespace client_server_protocol {

#define TESMAR_CALL_END_REASONS(X)                                                                 \
    X(Failed, 0)                                                                                   \
    X(RemoteEnded, 1)                                                                              \
    X(Canceled, 2)                                                                                 \
    X(Declined, 3)                                                                                 \
    X(AnsweredElsewhere, 4)                                                                        \
    X(DeclinedElsewhere, 5)                                                                        \
    X(Unanswered, 6)

struct CallEndReasonValues {
    enum Value : qint8 { TESMAR_CALL_END_REASONS(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_CALL_END_REASONS(KELVO_ENUM_ENTRY)}};
};

// Why a call ended for a session.
class CallEndReason : public EnumClass<CallEndReason, CallEndReasonValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list is logged and gives Failed.
    static CallEndReason fromInt(int intValue)
    {
        return checkedFromInt(intValue, Failed, KELVO_LOG_HERE, "Unexpected CallEndReason value:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unhandled m_value:", EnumNumberText::Bare);
    }
};

} // namespace client_server_protocol
