#include "calls/call_manager.h"

#include "logging/log_level_gate.h"
#include "messages/calls/call_accepted_event.h"
#include "messages/calls/call_ended_event.h"
#include "messages/calls/incoming_call_event.h"
#include "push_notification_sender.h"
#include "records/incoming_call_push_notification.h"
#include "server_context.h"
#include "sessions/user_session.h"
#include "sessions/user_session_pool.h"
#include "tcp_connection.h"
#include "tcp_connection_pool.h"
#include "timers/green_timer.h"
#include "wire/network_message.h"

#include <QDateTime>
#include <QDebug>

using client_server_protocol::CallEndReason;

namespace {

constexpr qint64 kTimerIntervalMillis = 1000;
qint64 ringingTimeout = 60000;

QByteArray callIdText(const QByteArray &callId)
{
    return callId.toHex();
}

QByteArray sessionText(const QByteArray &userSessionId)
{
    return client_server_protocol::userSessionIdHash(userSessionId).toHex();
}

QByteArray sessionText(const UserSession *userSession)
{
    return userSession->userSessionIdHash().toHex();
}

} // namespace

qint64 CallManager::ringingTimeoutMillis()
{
    return ringingTimeout;
}

void CallManager::setRingingTimeoutMillis(qint64 timeoutMillis)
{
    ringingTimeout = timeoutMillis;
}

CallManager::CallManager(ServerContext *server, QObject *parent)
    : QObject(parent)
    , m_server(server)
    , m_timer(new GreenTimer(this))
{
    m_timer->setInterval(kTimerIntervalMillis);
    connect(m_timer, &GreenTimer::timeout, this, &CallManager::onTimer);
    m_timer->start();
}

bool CallManager::startCall(UserSession *callerSession, const QByteArray &callId, qint64 roomId,
                            qint64 calleeUserId)
{
    KELVO_DEBUG().noquote() << "Start call request received"
                            << "\n  callId: " << callIdText(callId)
                            << "\n  caller: " << callerSession->userId()
                            << ", session: " << sessionText(callerSession)
                            << "\n  callee: " << calleeUserId << "\n";
    const Call call(callId, QDateTime::currentMSecsSinceEpoch(), roomId,
                    CallParty(callerSession->userId(), callerSession->userSessionId()),
                    calleeUserId);
    bool isRung = false;
    for (UserSession *calleeSession :
         m_server->userSessionPool()->userSessionsByUserId(calleeUserId)) {
        if (sendIncomingCallEvent(call, calleeSession))
            isRung = true;
    }
    if (isRung)
        m_calls.append(call);
    return isRung;
}

bool CallManager::acceptCall(UserSession *userSession, const QByteArray &callId)
{
    KELVO_DEBUG().noquote() << "Accept call request received"
                            << "\n  callId: " << callIdText(callId)
                            << "\n  callee: " << userSession->userId()
                            << ", session: " << sessionText(userSession) << "\n";
    Call *call = findCall(callId);
    if (call == nullptr || call->callee().userId() != userSession->userId())
        return false;
    if (call->state() == CallState::Ringing) {
        if (sendCallAcceptedEvent(*call)) {
            for (UserSession *other :
                 m_server->userSessionPool()->userSessionsByUserId(userSession->userId())) {
                if (other != userSession)
                    sendCallEndedEvent(other->userSessionId(), callId,
                                       CallEndReason::AnsweredElsewhere);
            }
            call->accept(userSession->userSessionId());
        } else {
            call->end();
        }
    }
    return call->state() == CallState::Accepted;
}

void CallManager::endCall(UserSession *userSession, const QByteArray &callId)
{
    KELVO_DEBUG().noquote() << "End call command received"
                            << "\n  callId: " << callIdText(callId)
                            << "\n  userId: " << userSession->userId()
                            << ", session: " << sessionText(userSession) << "\n";
    Call *call = findCall(callId);
    if (call == nullptr) {
        KELVO_DEBUG().noquote() << "Call not found"
                                << "\n  callId: " << callIdText(callId) << "\n";
        return;
    }
    const qint64 userId = userSession->userId();
    if (userId != call->caller().userId() && userId != call->callee().userId())
        return;
    switch (call->state()) {
    case CallState::Ringing:
        endRingingCall(*call, userSession);
        break;
    case CallState::Accepted:
        if (userId == call->caller().userId())
            sendCallEndedEvent(call->callee().userSessionId(), callId, CallEndReason::RemoteEnded);
        else
            sendCallEndedEvent(call->caller().userSessionId(), callId, CallEndReason::RemoteEnded);
        call->end();
        break;
    case CallState::Ended:
        break;
    }
}

Call *CallManager::findCall(const QByteArray &callId)
{
    for (Call &call : m_calls) {
        if (call.callId() == callId)
            return &call;
    }
    return nullptr;
}

TcpConnection *CallManager::firstTcpConnection(const QByteArray &userSessionId) const
{
    const TcpConnectionList connections =
        m_server->tcpConnectionPool()->tcpConnectionsByUserSessionId(userSessionId);
    return connections.isEmpty() ? nullptr : connections.constFirst();
}

bool CallManager::sendIncomingCallEvent(const Call &call, UserSession *calleeSession)
{
    TcpConnection *connection = firstTcpConnection(calleeSession->userSessionId());
    if (connection == nullptr)
        return sendIncomingCallPushNotification(call, calleeSession);
    connection->sendToClient(client_server_protocol::IncomingCallEvent(call.callId(), call.roomId(),
                                                                       call.caller().userId()));
    KELVO_DEBUG().noquote() << "Incoming call event sent"
                            << "\n  callId: " << callIdText(call.callId())
                            << "\n  caller: " << call.caller().userId()
                            << ", session: " << sessionText(call.caller().userSessionId())
                            << "\n  callee: " << call.callee().userId()
                            << ", session: " << sessionText(calleeSession) << "\n";
    return true;
}

bool CallManager::sendIncomingCallPushNotification(const Call &call, UserSession *calleeSession)
{
    const QString &token = calleeSession->pushTokenForCalls();
    if (token.isEmpty())
        return false;
    m_server->pushNotificationSender()->sendIncomingCallPushNotification(
        IncomingCallPushNotification(calleeSession->clientType(), m_server->engine(), token,
                                     call.callId(), call.roomId(), call.caller().userId(),
                                     call.callee().userId(),
                                     calleeSession->isClientSignedByProductionCertificate(),
                                     calleeSession->pushNotificationEncryptionKey()));
    return true;
}

bool CallManager::sendCallAcceptedEvent(const Call &call)
{
    TcpConnection *connection = firstTcpConnection(call.caller().userSessionId());
    if (connection == nullptr)
        return false;
    connection->sendToClient(client_server_protocol::CallAcceptedEvent(call.callId()));
    KELVO_DEBUG().noquote() << "Call accepted event sent"
                            << "\n  callId: " << callIdText(call.callId())
                            << "\n  caller: " << call.caller().userId()
                            << ", session: " << sessionText(call.caller().userSessionId())
                            << "\n  callee: " << call.callee().userId() << "\n";
    return true;
}

void CallManager::sendCallEndedEvent(const QByteArray &userSessionId, const QByteArray &callId,
                                     CallEndReason reason)
{
    TcpConnection *connection = firstTcpConnection(userSessionId);
    if (connection == nullptr) {
        qWarning().noquote() << "Unable to send CallEndedEvent (connection not found)"
                             << "\n  callId:  " << callIdText(callId)
                             << "\n  reason:  " << reason.name()
                             << "\n  session: " << sessionText(userSessionId) << "\n";
        return;
    }
    connection->sendToClient(client_server_protocol::CallEndedEvent(callId, reason));
    KELVO_DEBUG().noquote() << "Call ended event sent"
                            << "\n  callId:  " << callIdText(callId)
                            << "\n  reason:  " << reason.name()
                            << "\n  session: " << sessionText(userSessionId) << "\n";
}

void CallManager::endRingingCall(Call &call, UserSession *endingSession)
{
    UserSessionPool *pool = m_server->userSessionPool();
    if (endingSession->userId() == call.caller().userId()) {
        for (UserSession *calleeSession : pool->userSessionsByUserId(call.callee().userId()))
            sendCallEndedEvent(calleeSession->userSessionId(), call.callId(),
                               CallEndReason::Canceled);
    } else {
        for (UserSession *other : pool->userSessionsByUserId(endingSession->userId())) {
            if (other != endingSession)
                sendCallEndedEvent(other->userSessionId(), call.callId(),
                                   CallEndReason::DeclinedElsewhere);
        }
        sendCallEndedEvent(call.caller().userSessionId(), call.callId(), CallEndReason::Declined);
    }
    call.end();
}

void CallManager::onTimer()
{
    expireRingingCalls();
    removeAbandonedCalls();
    removeEndedCalls();
}

void CallManager::expireRingingCalls()
{
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (qsizetype i = 0; i < m_calls.size();) {
        const Call call = m_calls.at(i);
        if (call.state() != CallState::Ringing || now <= call.createdUtcMillis() + ringingTimeout) {
            ++i;
            continue;
        }
        sendCallEndedEvent(call.caller().userSessionId(), call.callId(), CallEndReason::Unanswered);
        for (UserSession *calleeSession :
             m_server->userSessionPool()->userSessionsByUserId(call.callee().userId()))
            sendCallEndedEvent(calleeSession->userSessionId(), call.callId(),
                               CallEndReason::Unanswered);
        m_calls.removeAt(i);
    }
}

void CallManager::removeEndedCalls()
{
    m_calls.removeIf([](const Call &call) { return call.state() == CallState::Ended; });
}

// Nobody can end an accepted call whose two sessions are gone; it would stay for ever.
void CallManager::removeAbandonedCalls()
{
    UserSessionPool *pool = m_server->userSessionPool();
    m_calls.removeIf([pool](const Call &call) {
        if (call.state() != CallState::Accepted ||
            pool->userSessionById(call.caller().userSessionId()) != nullptr ||
            pool->userSessionById(call.callee().userSessionId()) != nullptr)
            return false;
        KELVO_DEBUG().noquote() << "Accepted call dropped, both its sessions are gone"
                                << "\n  callId: " << callIdText(call.callId()) << "\n";
        return true;
    });
}
