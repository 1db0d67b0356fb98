#pragma once

#include "permission.h"

#include <QString>
#include <QtGlobal>

class Engine;

namespace client_server_protocol {
class NetworkMessage;
}

namespace network_message_processor_impl {

// Whether one user may send one message: the rule that the handler entry of the message's type
// carries (dispatch/impl/request_handler_registry.h), which is always granted, administrators
// only, the decision of one permission watcher over the message's target, or a rule of its
// own. A type without a rule is denied as unexpected. Built for one check; main thread only.
class PermissionChecker
{
public:
    PermissionChecker(qint64 userId, Engine *engine);

    Permission checkPermission(const client_server_protocol::NetworkMessage &message) const;

    qint64 userId() const { return m_userId; }
    Engine *engine() const { return m_engine; }

    // The decision of a watcher built for this check only: target arguments, then the
    // requester, the engine and no parent.
    template <class Watcher, class... Targets> Permission watch(Targets... targets) const
    {
        const Watcher watcher(targets..., m_userId, m_engine, nullptr);
        return watcher.permission();
    }

    // Denied, logged at warning level.
    static Permission unexpected(const client_server_protocol::NetworkMessage &message);

private:
    qint64 m_userId;
    Engine *m_engine;
};

} // namespace network_message_processor_impl
