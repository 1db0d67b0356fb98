#pragma once

#include "util/enum_class.h"

#define X500_LDAP_RESULT_CODES(X)                                                                  \
    X(Success, 0)                                                                                  \
    X(OperationsError, 1)                                                                          \
    X(ProtocolError, 2)                                                                            \
    X(TimeLimitExceeded, 3)                                                                        \
    X(SizeLimitExceeded, 4)                                                                        \
    X(CompareFalse, 5)                                                                             \
    X(CompareTrue, 6)                                                                              \
    X(AuthMethodNotSupported, 7)                                                                   \
    X(StrongerAuthRequired, 8)                                                                     \
    X(Referral, 10)                                                                                \
    X(AdminLimitExceeded, 11)                                                                      \
    X(UnavailableCriticalExtension, 12)                                                            \
    X(ConfidentialityRequired, 13)                                                                 \
    X(SaslBindInProgress, 14)                                                                      \
    X(NoSuchAttribute, 16)                                                                         \
    X(UndefinedAttributeType, 17)                                                                  \
    X(InappropriateMatching, 18)                                                                   \
    X(ConstraintViolation, 19)                                                                     \
    X(AttributeOrValueExists, 20)                                                                  \
    X(InvalidAttributeSyntax, 21)                                                                  \
    X(NoSuchObject, 32)                                                                            \
    X(AliasProblem, 33)                                                                            \
    X(InvalidDNSyntax, 34)                                                                         \
    X(AliasDereferencingProblem, 36)                                                               \
    X(InappropriateAuthentication, 48)                                                             \
    X(InvalidCredentials, 49)                                                                      \
    X(InsufficientAccessRights, 50)                                                                \
    X(Busy, 51)                                                                                    \
    X(Unavailable, 52)                                                                             \
    X(UnwillingToPerform, 53)                                                                      \
    X(LoopDetect, 54)                                                                              \
    X(NamingViolation, 64)                                                                         \
    X(ObjectClassViolation, 65)                                                                    \
    X(NotAllowedOnNonLeaf, 66)                                                                     \
    X(NotAllowedOnRDN, 67)                                                                         \
    X(EntryAlreadyExists, 68)                                                                      \
    X(ObjectClassModsProhibited, 69)                                                               \
    X(AffectsMultipleDSAs, 71)                                                                     \
    X(Other, 80)

struct LdapResultCodeValues {
    enum Value : quint8 { X500_LDAP_RESULT_CODES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{X500_LDAP_RESULT_CODES(KELVO_ENUM_ENTRY)}};
};

class LdapResultCode : public EnumClass<LdapResultCode, LdapResultCodeValues>
{
public:
    using EnumClass::EnumClass;
    constexpr LdapResultCode()
        : EnumClass(Other)
    {
    }

    // False with a critical log line for a number that is not a result code.
    static bool fromInt(int value, LdapResultCode *code);

    QString name() const
    {
        return checkedName(KELVO_LOG_HERE, "Unexpected m_value:", EnumNumberText::Bare);
    }
    // The name and the number: "InvalidCredentials (49)".
    QString toString() const;
};
