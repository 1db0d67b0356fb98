#pragma once

#include "enums/server_property_type.h"
#include "records/server_property.h"
#include "server_properties/server_property_engine.h"

class Engine;
class EngineEvent;
class StorageCache;

namespace engine_impl {

class ServerPropertyEngineImpl : public ServerPropertyEngine
{
    Q_OBJECT

public:
    ServerPropertyEngineImpl(StorageCache *storageCache, Engine *engine);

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

    StorageCache *m_storageCache;
    Engine *m_engine;
};

} // namespace engine_impl
