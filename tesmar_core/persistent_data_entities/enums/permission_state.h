#pragma once

#include "util/enum_class.h"

#define TESMAR_PERMISSION_STATE_VALUES(X)                                                          \
    X(Denied, 0)                                                                                   \
    X(Granted, 1)                                                                                  \
    X(Inherited, 2)

struct PermissionStateValues {
    enum Value : qint8 { TESMAR_PERMISSION_STATE_VALUES(KELVO_ENUM_ENUMERATOR) };
    static constexpr EnumTable table{{TESMAR_PERMISSION_STATE_VALUES(KELVO_ENUM_ENTRY)}};
};

// One permission of a layer: denied, granted or left to the layer below.
class PermissionState : public EnumClass<PermissionState, PermissionStateValues>
{
public:
    using EnumClass::EnumClass;
    // Every value in ascending numeric order.
    using EnumClass::allValues;

    // A number outside the list is logged and replaced by Inherited.
    KELVO_ENUM_CHECKED_FROM_INT(PermissionState, Inherited, "Unexpected intValue:")
    KELVO_ENUM_CHECKED_NAME("Unexpected m_value:", Quoted)
    // other when it decides (Denied or Granted), else this state.
    constexpr PermissionState overriddenBy(const PermissionState &other) const
    {
        return other.m_value == Inherited ? *this : other;
    }
};
