#pragma once

#include "permissions/impl/permission_rules.h"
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

// How the dispatch handles one message type, and the permission rule of the type for a
// logged-in user (PermissionChecker): a handler object created for any connection (pre-login;
// without a rule a logged-in user's request is unexpected to the checker), one created after
// the session check and the rule (session), a function that relays a broadcast or command at
// once after both (inline), or only the rule, after which the dispatch answers that the type
// is unhandled.
//
// Adding a message type: each group of handlers has one entry list function below, defined in
// the group's own *_handler_entries.cpp; add one entry there:
//   RequestHandlerEntry::preLogin<XRequest, XRequestHandler>()
//   RequestHandlerEntry::session<XRequest, XRequestHandler>(rule)
//   RequestHandlerEntry::inlined(&XHandler::handle, rule)
//   RequestHandlerEntry::withoutHandler<XRequest>(rule)
// The handler class takes a const reference to its request in its constructor. A rule is
// &alwaysGranted, &adminOnly, watchTarget<XPermissionWatcher>(&XRequest::roomId) or a function
// of (const PermissionChecker &, const XRequest &) returning Permission
// (permissions/impl/permission_rules.h).
struct RequestHandlerEntry {
    enum class Kind { PreLogin, Session, Inline, WithoutHandler };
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
    // Null for a type that the checker denies as unexpected.
    PermissionRule rule;

    template <class Request, class Handler> static RequestHandlerEntry preLogin();
    template <class Request, class Handler, class Rule>
    static RequestHandlerEntry preLogin(Rule rule);
    template <class Request, class Handler, class Rule>
    static RequestHandlerEntry session(Rule rule);
    template <class Message, class Rule>
    static RequestHandlerEntry inlined(void (*handle)(const Message &message, TesmarServer *context,
                                                      UserSession *session,
                                                      TcpConnection *connection),
                                       Rule rule);
    template <class Message, class Rule> static RequestHandlerEntry withoutHandler(Rule rule);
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
QList<RequestHandlerEntry> invitationHandlerEntries();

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

template <class Request, class Handler, class Rule>
RequestHandlerEntry RequestHandlerEntry::preLogin(Rule rule)
{
    RequestHandlerEntry entry = preLogin<Request, Handler>();
    entry.rule = permissionRule<Request>(rule);
    return entry;
}

template <class Request, class Handler, class Rule>
RequestHandlerEntry RequestHandlerEntry::session(Rule rule)
{
    RequestHandlerEntry entry = preLogin<Request, Handler>(rule);
    entry.kind = Kind::Session;
    return entry;
}

template <class Message, class Rule>
RequestHandlerEntry
RequestHandlerEntry::inlined(void (*handle)(const Message &message, TesmarServer *context,
                                            UserSession *session, TcpConnection *connection),
                             Rule rule)
{
    RequestHandlerEntry entry = withoutHandler<Message>(rule);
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

template <class Message, class Rule>
RequestHandlerEntry RequestHandlerEntry::withoutHandler(Rule rule)
{
    RequestHandlerEntry entry;
    entry.type = Message().type();
    entry.kind = Kind::WithoutHandler;
    entry.rule = permissionRule<Message>(rule);
    return entry;
}

} // namespace network_message_processor_impl
