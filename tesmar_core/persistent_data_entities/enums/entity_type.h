#pragma once

#include "util/enum_class.h"

struct EntityTypeValues {
    enum Value : qint8 { User = 1, Room = 2, TextMessage = 3, Attachment = 5, LocalDataItem = 6 };
};

// Entity kinds of the storage's id counters.
class EntityType : public EnumClass<EntityType, EntityTypeValues>
{
public:
    using EnumClass::EnumClass;
};
