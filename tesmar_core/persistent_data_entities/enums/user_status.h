#pragma once

#include "util/enum_class.h"

#define TESMAR_USER_STATUS_VALUES(X)                                                               \
    X(Active, 0)                                                                                   \
    X(Suspended, 1)                                                                                \
    X(DeletionInProgress, 2)

struct UserStatusValues {
    enum Value : qint8 { TESMAR_USER_STATUS_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_USER_STATUS_VALUES(KELVO_ENUM_ENTRY)}};
};

// Account status of a user.
class UserStatus : public EnumClass<UserStatus, UserStatusValues>
{
public:
    using EnumClass::EnumClass;
    // Every value in ascending numeric order.
    using EnumClass::allValues;

    // A number outside the list is logged and replaced by Suspended.
    static UserStatus fromInt(int intValue)
    {
        return checkedFromInt(intValue, Suspended, KELVO_LOG_HERE, "Unexpected intValue:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
    }
    // Whether an account may move from this status to newValue.
    bool isTransitionAllowed(Value newValue) const;
};
