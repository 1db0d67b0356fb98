#include "engine_test_support.h"

#include "events/engine_event.h"
#include "storage_impl.h"

namespace engine_test {

TestEngine::TestEngine()
    : m_path(m_folder.filePath(QStringLiteral("tesmar_server_database_v9.db")))
{
    open();
}

TestEngine::~TestEngine() = default;

void TestEngine::restart()
{
    m_engine.reset();
    m_storage = nullptr;
    open();
}

QList<RecordedEvent> TestEngine::takeEvents()
{
    return std::exchange(m_events, {});
}

QStringList TestEngine::takeEventTexts()
{
    QStringList texts;
    for (const RecordedEvent &event : takeEvents())
        texts.append(event.text);
    return texts;
}

void TestEngine::open()
{
    m_storage = StorageCache::create(std::make_unique<StorageImpl>(m_path), nullptr);
    m_engine.reset(Engine::create(std::unique_ptr<StorageCache>(m_storage), nullptr));
    QObject::connect(m_engine.get(), &Engine::engineEvent, [this](const EngineEvent &event) {
        m_events.append({event.type().value(), event.toString()});
    });
}

} // namespace engine_test
