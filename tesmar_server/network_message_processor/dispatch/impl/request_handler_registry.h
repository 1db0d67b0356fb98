#pragma once

#include "wire/network_message.h"
#include "wire/network_message_type.h"

#include <QDebug>
#include <QList>

#include <functional>

class RequestHandler;
class TcpConnection;
class TesmarServer;
class UserSession;

namespace network_message_processor_impl {

// How the dispatch handles one message type: a handler object created for any connection
// (pre-login) or after the session and permission checks (session), or a function that relays a
// broadcast or command at once (inline, also after both checks).
//
// Adding handlers: each group of handlers has one entry list function below, defined in the
// group's own *_handler_entries.cpp; add entries there:
//   RequestHandlerEntry::preLogin<XRequest, XRequestHandler>()
//   RequestHandlerEntry::session<XRequest, XRequestHandler>()
//   RequestHandlerEntry::inlined<XMessage>(&handleX)
// The handler class takes a const reference to its request in its constructor.
struct RequestHandlerEntry {
    enum class Kind { PreLogin, Session, Inline };
    using Create = RequestHandler *(*)(const client_server_protocol::NetworkMessage &message);
    using HandleInline =
        std::function<void(const client_server_protocol::NetworkMessage &message,
                           TesmarServer *context, UserSession *session, TcpConnection *connection)>;

    client_server_protocol::NetworkMessageType type =
        client_server_protocol::NetworkMessageType::Unknown;
    Kind kind = Kind::Session;
    // Null for a message of another class than the entry's; pre-login and session entries.
    Create create = nullptr;
    // Inline entries.
    HandleInline handleInline;

    template <class Request, class Handler> static RequestHandlerEntry preLogin();
    template <class Request, class Handler> static RequestHandlerEntry session();
    template <class Message>
    static RequestHandlerEntry inlined(void (*handle)(const Message &message, TesmarServer *context,
                                                      UserSession *session,
                                                      TcpConnection *connection));
};

class RequestHandlerRegistry
{
public:
    // The entry of the type, or nullptr.
    static const RequestHandlerEntry *find(client_server_protocol::NetworkMessageType type);
    // Every entry, in type order.
    static QList<RequestHandlerEntry> entries();
};

// The entry lists, one per group of handlers.
QList<RequestHandlerEntry> connectionHandlerEntries();
QList<RequestHandlerEntry> roomHandlerEntries();
QList<RequestHandlerEntry> permissionHandlerEntries();
QList<RequestHandlerEntry> presenceHandlerEntries();
QList<RequestHandlerEntry> synchronisationHandlerEntries();
QList<RequestHandlerEntry> userAdministrationHandlerEntries();
QList<RequestHandlerEntry> attachmentHandlerEntries();
QList<RequestHandlerEntry> textMessageHandlerEntries();
QList<RequestHandlerEntry> selfRegistrationHandlerEntries();
QList<RequestHandlerEntry> serverAdministrationHandlerEntries();
QList<RequestHandlerEntry> attachmentTransferHandlerEntries();
QList<RequestHandlerEntry> callHandlerEntries();
QList<RequestHandlerEntry> screenSharingHandlerEntries();
QList<RequestHandlerEntry> realTimeHandlerEntries();
QList<RequestHandlerEntry> notificationHandlerEntries();
QList<RequestHandlerEntry> textMessageAttributeHandlerEntries();
QList<RequestHandlerEntry> userSessionHandlerEntries();

template <class Request, class Handler>
RequestHandler *createRequestHandler(const client_server_protocol::NetworkMessage &message)
{
    const auto *request = dynamic_cast<const Request *>(&message);
    if (request == nullptr) {
        qCritical().noquote() << "Not a" << Request().type().name()
                              << "message:" << message.type().name();
        return nullptr;
    }
    return new Handler(*request);
}

template <class Request, class Handler> RequestHandlerEntry RequestHandlerEntry::preLogin()
{
    RequestHandlerEntry entry;
    entry.type = Request().type();
    entry.kind = Kind::PreLogin;
    entry.create = &createRequestHandler<Request, Handler>;
    return entry;
}

template <class Request, class Handler> RequestHandlerEntry RequestHandlerEntry::session()
{
    RequestHandlerEntry entry = preLogin<Request, Handler>();
    entry.kind = Kind::Session;
    return entry;
}

template <class Message>
RequestHandlerEntry
RequestHandlerEntry::inlined(void (*handle)(const Message &message, TesmarServer *context,
                                            UserSession *session, TcpConnection *connection))
{
    RequestHandlerEntry entry;
    entry.type = Message().type();
    entry.kind = Kind::Inline;
    entry.handleInline = [handle](const client_server_protocol::NetworkMessage &message,
                                  TesmarServer *context, UserSession *session,
                                  TcpConnection *connection) {
        const auto *typed = dynamic_cast<const Message *>(&message);
        if (typed == nullptr) {
            qCritical().noquote() << "Not a" << Message().type().name()
                                  << "message:" << message.type().name();
            return;
        }
        handle(*typed, context, session, connection);
    };
    return entry;
}

} // namespace network_message_processor_impl
