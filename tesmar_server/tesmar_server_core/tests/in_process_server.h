#pragma once

#include "engine_test_support.h"
#include "server/tesmar_server.h"
#include "server/tesmar_server_config.h"
#include "tcp_listener.h"

#include <QDir>

// A server context over a test engine, listening on a free loopback port; with the push sender
// given, or one from the environment.
class InProcessServer
{
public:
    explicit InProcessServer(PushNotificationSender *pushNotificationSender = nullptr)
        : m_server(TesmarServerConfig(
                       HostPort(QStringLiteral("127.0.0.1"), 0), false,
                       QFileInfo(m_testEngine.path()).dir().filePath(QStringLiteral("attachments")),
                       1800, 604800),
                   m_testEngine.engine(), nullptr, pushNotificationSender)
    {
        m_server.restartTcpUdpListeners();
    }

    TesmarServer &server() { return m_server; }
    engine_test::TestEngine &testEngine() { return m_testEngine; }
    quint16 port() const { return m_server.listeningHostPort().port(); }

private:
    engine_test::TestEngine m_testEngine;
    TesmarServer m_server;
};
