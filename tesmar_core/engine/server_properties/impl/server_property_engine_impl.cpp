#include "server_properties/impl/server_property_engine_impl.h"

#include "dao/server_property_dao.h"
#include "engine.h"
#include "events/server_property_changed_engine_event.h"
#include "storage_cache.h"
#include "util/random_util.h"

namespace engine_impl {

namespace {

constexpr int kServerIdSize = 16;

// The stored value; where nothing is stored, the defaults of an options record, else what the
// conversion makes of the null property.
template <typename Value>
Value storedValue(const ServerProperty &property, Value (ServerProperty::*convert)() const)
{
    if constexpr (requires { Value::defaultOptions(); }) {
        if (property.isNull())
            return Value::defaultOptions();
    }
    return (property.*convert)();
}

} // namespace

ServerPropertyEngineImpl::ServerPropertyEngineImpl(StorageCache *storageCache, Engine *engine)
    : ServerPropertyEngine(engine)
    , m_storageCache(storageCache)
    , m_engine(engine)
{
}

#define TESMAR_SERVER_PROPERTY_SETTER(Type, getter, setter, type, toValue, fromValue)              \
    void ServerPropertyEngineImpl::setter(const Type &value)                                       \
    {                                                                                              \
        setServerProperty(ServerProperty::fromValue(value));                                       \
    }
#define TESMAR_SERVER_PROPERTY_GETTER_AND_SETTER(Type, getter, setter, type, toValue, fromValue)   \
    Type ServerPropertyEngineImpl::getter()                                                        \
    {                                                                                              \
        return storedValue(serverProperty(ServerPropertyType::type), &ServerProperty::toValue);    \
    }                                                                                              \
    TESMAR_SERVER_PROPERTY_SETTER(Type, getter, setter, type, toValue, fromValue)
TESMAR_SERVER_PROPERTIES(TESMAR_SERVER_PROPERTY_GETTER_AND_SETTER, TESMAR_SERVER_PROPERTY_SETTER)
#undef TESMAR_SERVER_PROPERTY_GETTER_AND_SETTER
#undef TESMAR_SERVER_PROPERTY_SETTER

QByteArray ServerPropertyEngineImpl::serverId()
{
    QByteArray serverId = serverProperty(ServerPropertyType::TesmarServerId).toTesmarServerId();
    if (!serverId.isEmpty())
        return serverId;
    serverId = generateRandomBytes(kServerIdSize);
    setServerId(serverId);
    return serverId;
}

ServerProperty ServerPropertyEngineImpl::serverProperty(ServerPropertyType type)
{
    return m_storageCache->serverPropertyDao()->findServerPropertyByServerPropertyType(type);
}

void ServerPropertyEngineImpl::setServerProperty(const ServerProperty &serverProperty)
{
    const ServerProperty oldServerProperty = this->serverProperty(serverProperty.type());
    if (oldServerProperty == serverProperty)
        return;
    m_storageCache->serverPropertyDao()->insertOrReplaceServerProperty(serverProperty);
    emit engineEvent(ServerPropertyChangedEngineEvent(serverProperty, oldServerProperty));
}

} // namespace engine_impl
