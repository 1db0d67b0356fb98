#pragma once

#include <QByteArray>
#include <QObject>

class GreenTimer;
class QTcpSocket;
class TesmarServer;

namespace http_request_processor_impl {

// Reads the head of one HTTP request from its socket, answers it with an error status and
// closes the connection; a head that is too large, malformed or late gets its own status or
// none. Deletes itself, and with it the socket, when done.
class HttpErrorResponder : public QObject
{
public:
    static constexpr qsizetype maxRequestHeadSize = 16384;
    static constexpr qint64 timeoutMillis = 10000;

    // Takes over the socket.
    HttpErrorResponder(QTcpSocket *socket, TesmarServer *server, QObject *parent);

    // The length of the head at the start of the bytes, without the line break of its last
    // line: the head ends at its first empty line, whether lines end in LF or CR LF. -1 while
    // no empty line has come.
    static qsizetype requestHeadLength(const QByteArray &bytes);

private:
    void onReadyRead();
    int statusOfRequestHead(const QByteArray &head) const;
    // A bearer token is the hexadecimal of a session id, whose session is touched, or of a web
    // API access token that has not expired.
    bool authenticate(const QByteArray &bearerToken) const;
    void answer(int status, bool hasBody);

    QTcpSocket *m_socket;
    TesmarServer *m_server;
    GreenTimer *m_timeoutTimer;
    QByteArray m_head;
    bool m_isAnswered = false;
};

} // namespace http_request_processor_impl
