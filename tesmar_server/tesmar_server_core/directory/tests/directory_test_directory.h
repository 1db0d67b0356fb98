/*
 * Builds what the directory tests feed in: option drafts for a running test directory, LDIF text
 * for people and units, and a direct query of the directory. The query goes through a client of
 * its own with no synchronizer involved, so tests can learn the order in which entries arrive.
 */
#pragma once

#include "client/ldap_client.h"
#include "client/ldap_search_results.h"
#include "directory/tests/directory_test_options.h"
#include "slapd_server.h"
#include "values/ldap_search_present_filter.h"
#include "wait_until.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace directory_test {

// Options for the directory server, bound as its root.
inline OptionsDraft draftFor(const test_support::SlapdServer &directory, const QString &baseDn)
{
    OptionsDraft draft;
    draft.hostPort = HostPort(test_support::SlapdServer::host(), directory.port());
    draft.adminDn = directory.rootDn();
    draft.adminPassword = directory.rootPassword();
    draft.baseDn = baseDn;
    return draft;
}

// An inetOrgPerson entry under the base.
inline QString personLdif(const QString &baseDn, const QString &rdn, const QString &uid,
                          const QString &lastName, const QString &moreLines = QString())
{
    // The last newline closes the record with a blank line. moreLines must therefore end each of
    // its lines with a newline, or the next record would join this one.
    return QStringLiteral("dn: %1,%2\nobjectClass: inetOrgPerson\nuid: %3\ncn: %3\nsn: %4\n%5\n")
        .arg(rdn, baseDn, uid, lastName, moreLines);
}

inline QString organizationalUnitLdif(const QString &baseDn)
{
    // For "ou=people1,dc=x" the first section is "ou=people1" and the ou value "people1", so the
    // base has to start with its ou.
    return QStringLiteral("dn: %1\nobjectClass: organizationalUnit\nou: %2\n\n")
        .arg(baseDn, baseDn.section(QLatin1Char(','), 0, 0).section(QLatin1Char('='), 1));
}

// The values of one attribute of the entries with a uid, in the order the directory sends
// them; empty when the search fails.
inline QStringList valuesInDirectoryOrder(const test_support::SlapdServer &directory,
                                          const QString &baseDn, const QString &attributeName)
{
    // Owns the connection and the search results below it, so each return frees both.
    std::unique_ptr<LdapClient> client(createLdapClient(nullptr));
    client->connect(test_support::SlapdServer::host(), directory.port(), false);
    if (!test_support::waitUntil([&] { return client->state() == LdapClientState::Connected; }))
        return {};
    client->bind(directory.rootDn(), directory.rootPassword());
    if (!test_support::waitUntil([&] { return client->state() == LdapClientState::Bound; }))
        return {};
    LdapSearchResults *results = client->search(LdapSearchParameters(
        baseDn, LdapSearchScope::WholeSubtree, LdapDerefAliases::DerefAlways, 0, 30, false,
        QSharedPointer<LdapSearchFilter>(new LdapSearchPresentFilter(QStringLiteral("uid"))),
        {attributeName}));
    // A null result must be caught first, as the wait reads its state.
    if (results == nullptr ||
        !test_support::waitUntil([&] { return results->state() != LdapRequestState::InProgress; }))
        return {};
    QStringList values;
    for (const LdapSearchResultEntry &entry : results->entries()) {
        for (const LdapAttribute &attribute : entry.attributes()) {
            // value(0) gives an empty string for an attribute without values.
            if (attribute.type() == attributeName)
                values.append(attribute.stringValues().value(0));
        }
    }
    return values;
}

} // namespace directory_test
