#pragma once

#include "enums/server_property_type.h"
#include "impl/entity_engine_base.h"
#include "records/server_property.h"
#include "server_properties/server_property_engine.h"

class EngineEvent;

namespace engine_impl {

class ServerPropertyEngineImpl : public EntityEngineBase<ServerPropertyEngine>
{
    Q_OBJECT

public:
    using EntityEngineBase::EntityEngineBase;

#define TESMAR_SERVER_PROPERTY_ENGINE_IMPL_OPERATIONS(Type, getter, setter, ...)                   \
    Type getter() override;                                                                        \
    void setter(const Type &value) override;
    TESMAR_SERVER_PROPERTIES(TESMAR_SERVER_PROPERTY_ENGINE_IMPL_OPERATIONS,
                             TESMAR_SERVER_PROPERTY_ENGINE_IMPL_OPERATIONS)
#undef TESMAR_SERVER_PROPERTY_ENGINE_IMPL_OPERATIONS

signals:
    void engineEvent(const EngineEvent &engineEvent);

private:
    ServerProperty serverProperty(ServerPropertyType type);
    // Stores and announces the property unless the stored one equals it.
    void setServerProperty(const ServerProperty &serverProperty);
};

} // namespace engine_impl
