#pragma once

#include "app/command_line_args.h"
#include "storage_exception_catching_application.h"

#include <QString>

#include <memory>

class Engine;
class EventLoopFreezeLogger;
class HttpRequestProcessor;
class NetworkMessageProcessor;
class QLockFile;
class StopSignalWatcher;
class StorageCache;
class TesmarServer;
class TesmarServerIdleDetector;

// The server program: builds everything in start-up order from its command line and takes it
// down again in the reverse order. A failure after the command line ends the event loop with
// code 1; SIGTERM or SIGINT ends it with code 0.
class TesmarServerApp : public StorageExceptionCatchingApplication
{
    Q_OBJECT

public:
    static constexpr const char *databaseFileName = "tesmar_server_database_v9.db";

    // A command line that cannot be read ends the process with code 1; --help and --version
    // end it with code 0.
    TesmarServerApp(int &argc, char **argv);
    ~TesmarServerApp() override;

    const CommandLineArgs &commandLineArgs() const { return m_commandLineArgs; }
    // Null when the start failed before they were built.
    Engine *engine() const { return m_engine; }
    TesmarServer *server() const { return m_server; }

private:
    void readCommandLine();
    // False when the start failed; the reason is logged.
    bool start();
    bool createStorageDir() const;
    bool lockDatabase(const QString &databaseFilePath);
    bool runAccountCommands();
    void onStopRequested(int signalNumber);

    StopSignalWatcher *m_stopSignalWatcher = nullptr;
    EventLoopFreezeLogger *m_eventLoopFreezeLogger = nullptr;
    CommandLineArgs m_commandLineArgs;
    std::unique_ptr<QLockFile> m_databaseLock;
    // Owned by the engine.
    StorageCache *m_storageCache = nullptr;
    Engine *m_engine = nullptr;
    TesmarServer *m_server = nullptr;
    NetworkMessageProcessor *m_networkMessageProcessor = nullptr;
    HttpRequestProcessor *m_httpRequestProcessor = nullptr;
    TesmarServerIdleDetector *m_idleDetector = nullptr;
};
