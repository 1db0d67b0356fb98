#pragma once

#include <QtGlobal>

enum class LdapClientState : qint32 {
    Disconnected = 0,
    // The socket is ready, no bind has succeeded.
    Connected = 1,
    Bound = 2,
    BindFailed = 3,
    // Final: a new client is needed.
    SocketError = 4
};
