#pragma once

class Engine;
class StorageCache;

namespace engine_impl {

// What every per-entity engine keeps: the caching storage it works on and the facade that
// owns it, which is also its parent. The engine class itself declares the engineEvent signal.
template <typename EntityEngine> class EntityEngineBase : public EntityEngine
{
public:
    EntityEngineBase(StorageCache *storageCache, Engine *engine)
        : EntityEngine(engine)
        , m_storageCache(storageCache)
        , m_engine(engine)
    {
    }

protected:
    StorageCache *m_storageCache;
    Engine *m_engine;
};

} // namespace engine_impl
