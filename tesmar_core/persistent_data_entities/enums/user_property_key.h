#pragma once

#include "util/enum_class.h"

#define TESMAR_USER_PROPERTY_KEY_VALUES(X)                                                         \
    X(Undefined, 0)                                                                                \
    X(Title, 1)                                                                                    \
    X(FirstName, 2)                                                                                \
    X(MiddleName, 3)                                                                               \
    X(LastName, 4)                                                                                 \
    X(Nickname, 5)                                                                                 \
    X(DateOfBirth, 6)                                                                              \
    X(JobTitle, 7)                                                                                 \
    X(JobDepartment, 8)                                                                            \
    X(JobDescription, 9)                                                                           \
    X(PhoneNumbers, 10)                                                                            \
    X(EmailAddresses, 11)                                                                          \
    X(SocialProfileUrls, 12)                                                                       \
    X(PostalAddresses, 13)                                                                         \
    X(PersonalGlobalPermissions, 14)                                                               \
    X(IsUserForcedToChangeItsPassword, 15)                                                         \
    X(IsUserFromDirectoryServer, 16)                                                               \
    X(UserAvatar, 17)

struct UserPropertyKeyValues {
    enum Value : qint16 { TESMAR_USER_PROPERTY_KEY_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_USER_PROPERTY_KEY_VALUES(KELVO_ENUM_ENTRY)}};
};

// Keys of the user properties blob and of the directory field mapping.
class UserPropertyKey : public EnumClass<UserPropertyKey, UserPropertyKeyValues>
{
public:
    using EnumClass::EnumClass;
    // Every value in ascending numeric order.
    using EnumClass::allValues;

    // A number outside the list is logged and replaced by Undefined.
    static UserPropertyKey fromInt(int intValue)
    {
        return checkedFromInt(intValue, Undefined, KELVO_LOG_HERE, "Unexpected intValue:");
    }
    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Quoted);
    }
};
