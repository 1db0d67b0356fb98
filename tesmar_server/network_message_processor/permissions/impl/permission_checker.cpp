#include "permissions/impl/permission_checker.h"

#include "dispatch/impl/request_handler_registry.h"
#include "wire/network_message.h"

#include <QDebug>

using client_server_protocol::NetworkMessage;

namespace network_message_processor_impl {

PermissionChecker::PermissionChecker(qint64 userId, Engine *engine)
    : m_userId(userId)
    , m_engine(engine)
{
}

Permission PermissionChecker::checkPermission(const NetworkMessage &message) const
{
    const RequestHandlerEntry *entry = RequestHandlerRegistry::find(message.type());
    if (entry == nullptr || !entry->rule)
        return unexpected(message);
    return entry->rule(*this, message);
}

Permission PermissionChecker::unexpected(const NetworkMessage &message)
{
    const QString text = QStringLiteral("Unexpected NetworkMessage: ") + message.toString();
    qWarning().noquote() << text;
    return Permission(false, QStringLiteral("PermissionManager: ") + text);
}

} // namespace network_message_processor_impl
