#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace test_support {

// The server program as a child process: on a free loopback port, with a storage directory and
// a data folder (crash reports) of its own in a temporary folder. Its output is collected; it is
// stopped with SIGTERM, and killed if that does not end it, when the object goes.
class ServerProcess
{
public:
    static constexpr int defaultTimeoutMillis = 60000;

    // The storage directory is "storage" in the temporary folder unless one is given.
    explicit ServerProcess(const QString &programPath, const QString &storageDir = QString());
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Starts it with "--listen 127.0.0.1:0 --storage-dir <dir>" followed by the arguments; the
    // variables are added to the test's environment; the input is written to its standard input,
    // which is then closed.
    void start(const QStringList &arguments = QStringList(),
               const QProcessEnvironment &variables = QProcessEnvironment(),
               const QByteArray &standardInput = QByteArray());
    // Starts it with exactly these arguments.
    void startWithArguments(const QStringList &arguments,
                            const QProcessEnvironment &variables = QProcessEnvironment(),
                            const QByteArray &standardInput = QByteArray());

    // The port it reports listening on; 0 when it ends first or the time runs out.
    quint16 waitForPort(int timeoutMillis = defaultTimeoutMillis);
    bool waitForOutput(const QString &text, int timeoutMillis = defaultTimeoutMillis);
    // The exit code once it has ended by itself; -1 when it crashed or still runs at the end.
    int waitForExit(int timeoutMillis = defaultTimeoutMillis);
    // Sends SIGTERM and waits for the end.
    int stop(int timeoutMillis = defaultTimeoutMillis);
    // Sends SIGKILL and waits for the end.
    void kill();

    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }
    // The program's resident memory in bytes; -1 when it is not running.
    qint64 residentBytes() const;
    // Standard output and standard error, as far as read.
    const QString &output() const { return m_output; }
    const QString &storageDir() const { return m_storageDir; }
    QString databasePath() const;

private:
    QTemporaryDir m_folder;
    QString m_programPath;
    QString m_storageDir;
    QProcess m_process;
    QString m_output;
};

} // namespace test_support
