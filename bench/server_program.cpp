#include "server_program.h"

#include "app/tesmar_server_app.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <cstdio>

ServerProgram::~ServerProgram()
{
    stop();
}

QString ServerProgram::databasePath(const QString &storageDir)
{
    return storageDir + QLatin1Char('/') + QLatin1String(TesmarServerApp::databaseFileName);
}

bool ServerProgram::start(const QString &storageDir, const QString &logPath,
                          const QStringList &arguments)
{
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(logPath);
    m_process.start(QStringLiteral(TESMAR_SERVER_APP_PATH),
                    QStringList{QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"),
                                QStringLiteral("--storage-dir"), storageDir} +
                        arguments);
    m_port = waitForPort(logPath);
    if (m_port == 0)
        std::fprintf(stderr, "tesmar_server_app did not start listening (log: %s)\n",
                     qPrintable(logPath));
    return m_port != 0;
}

void ServerProgram::stop()
{
    if (!isRunning())
        return;
    m_process.terminate();
    if (!m_process.waitForFinished(30000))
        m_process.kill();
    m_process.waitForFinished();
    m_port = 0;
}

quint16 ServerProgram::waitForPort(const QString &logPath)
{
    static const QRegularExpression listening(QStringLiteral("Listening on [^\\s]+:(\\d+)"));
    QDeadlineTimer deadline(timeoutMillis);
    while (!deadline.hasExpired() && isRunning()) {
        QFile log(logPath);
        if (log.open(QIODevice::ReadOnly)) {
            const QRegularExpressionMatch match = listening.match(QString::fromUtf8(log.readAll()));
            if (match.hasMatch())
                return quint16(match.captured(1).toUInt());
        }
        m_process.waitForFinished(50);
    }
    return 0;
}
