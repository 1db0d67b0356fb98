/*
 * Makes directory options for tests from a plain struct whose fields can be changed one by one
 * before options() builds the real value object, and field mappings from key and name pairs.
 */
#pragma once

#include "options/directory_field_mapping.h"
#include "options/directory_server_options.h"
#include "util/host_port.h"
#include "values/arg_list.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace directory_test {

// Only the given keys mapped.
inline DirectoryFieldMapping
fieldMapping(std::initializer_list<std::pair<UserPropertyKey, QString>> names)
{
    // Key number and attribute name alternate, the layout fromByteArray() reads; a key left out
    // stays unmapped.
    ArgList args;
    for (const auto &[key, name] : names) {
        args.appendInt16(key.value());
        args.appendString(name);
    }
    return DirectoryFieldMapping::fromByteArray(args.toByteArray());
}

// Directory options with the fields the tests change; login and synchronisation enabled.
struct OptionsDraft {
    HostPort hostPort;
    bool isSslEnabled = false;
    QString adminDn;
    QString adminPassword;
    QString baseDn;
    QString userNameAttribute = QStringLiteral("uid");
    bool isEnabled = true;
    bool isUserSyncEnabled = true;
    qint64 intervalMillis = 3600000;
    DirectoryFieldMapping mapping;

    DirectoryServerOptions options() const
    {
        // Arguments go by position, with neighbouring strings of one type, so their order must
        // follow the constructor.
        return DirectoryServerOptions(isEnabled, hostPort, isSslEnabled, adminDn, adminPassword,
                                      baseDn, userNameAttribute, isUserSyncEnabled, intervalMillis,
                                      mapping);
    }
};

} // namespace directory_test
