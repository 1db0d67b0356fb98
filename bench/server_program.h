#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The server program of this build (tesmar_server_app) as a child process over a storage
// directory, listening on a free loopback port, its output going to a log file (a pipe that
// nobody reads would slow it down). Stopped with SIGTERM, killed if that does not end it, when
// the object goes.
class ServerProgram
{
public:
    static constexpr int timeoutMillis = 120000;

    ServerProgram() = default;
    ~ServerProgram();
    ServerProgram(const ServerProgram &) = delete;
    ServerProgram &operator=(const ServerProgram &) = delete;

    // The database file the server opens in the storage directory.
    static QString databasePath(const QString &storageDir);

    // Starts it and waits until it listens; false, with a line on standard error, when it ends
    // first or does not listen in time.
    bool start(const QString &storageDir, const QString &logPath,
               const QStringList &arguments = QStringList());
    void stop();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    quint16 port() const { return m_port; }
    qint64 processId() const { return m_process.processId(); }

private:
    quint16 waitForPort(const QString &logPath);

    QProcess m_process;
    quint16 m_port = 0;
};
