#pragma once

#include "util/enum_class.h"

namespace client_server_protocol {

#define TESMAR_USER_SELF_REGISTRATION_ERRORS(X)                                                    \
    X(NoError, 0)                                                                                  \
    X(UserSelfRegistrationDisabled, 1)                                                             \
    X(InvalidUserName, 2)                                                                          \
    X(InvalidPassword, 3)                                                                          \
    X(EmailAddressVerificationFailed, 4)                                                           \
    X(CannotCreateUserInDatabase, 5)                                                               \
    X(UnspecifiedError, 6)

struct UserSelfRegistrationErrorValues {
    enum Value : qint8 { TESMAR_USER_SELF_REGISTRATION_ERRORS(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_USER_SELF_REGISTRATION_ERRORS(KELVO_ENUM_ENTRY)}};
};

// The outcome of a self-registration.
class UserSelfRegistrationError
    : public EnumClass<UserSelfRegistrationError, UserSelfRegistrationErrorValues>
{
public:
    using EnumClass::EnumClass;

    // A number outside the list is logged and gives UnspecifiedError.
    static UserSelfRegistrationError fromInt(int intValue)
    {
        return checkedFromInt(intValue, UnspecifiedError, KELVO_LOG_HERE, "Unhandled case:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Bare);
    }
};

} // namespace client_server_protocol
