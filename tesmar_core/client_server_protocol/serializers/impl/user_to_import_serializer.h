#pragma once

#include "records/user_to_import.h"

#include <QByteArray>
#include <QList>

namespace client_server_protocol_impl {

// The users of an import request inside message arguments. The readers write no log lines;
// the request that carries the list logs its failure.
class UserToImportSerializer
{
public:
    static QByteArray toByteArray(const client_server_protocol::UserToImport &userToImport);
    static QByteArray toByteArray(const QList<client_server_protocol::UserToImport> &usersToImport);
    // False when the bytes cannot be read; *userToImport is then untouched. The room id lists
    // are sorted and stripped of repeats.
    static bool fromByteArray(const QByteArray &bytes,
                              client_server_protocol::UserToImport *userToImport);
    // False, with *usersToImport untouched, when the bytes are no list, an element is no
    // ByteArray or a user cannot be read or is null: a damaged import is refused as a whole.
    static bool fromByteArray(const QByteArray &bytes,
                              QList<client_server_protocol::UserToImport> *usersToImport);
};

} // namespace client_server_protocol_impl
