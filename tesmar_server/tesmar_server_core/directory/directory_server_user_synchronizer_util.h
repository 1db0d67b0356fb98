#pragma once

#include "records/user.h"
#include "records/user_properties.h"
#include "values/ldap_attribute.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

class Engine;

// Makes the local user of one directory user: creates or updates the user of that name from
// the entry's attributes through the directory options' field mapping, and copies the entry's
// picture. User names are lower-cased. Built for one user and dropped after sync().
class DirectoryServerUserSynchronizerUtil
{
public:
    DirectoryServerUserSynchronizerUtil(Engine *engine, const QString &userName,
                                        const QString &passwordHash,
                                        const QList<LdapAttribute> &attributes);

    // False, with a warning and nothing changed, when the user name is not acceptable.
    bool sync();
    // The local user's properties (or the defaults) with every mapped attribute applied; a
    // mapped attribute missing from the entry clears its property.
    UserProperties buildUserProperties() const;
    // The first attribute of that exact name, or a null attribute.
    LdapAttribute attributeByName(const QString &name) const;

    // The user-name attribute, then every mapped attribute in key order.
    static QStringList attributesToRequest(Engine *engine);

private:
    void createOrUpdateUser();
    void syncUserPicture();
    UserProperties propertiesFrom(const UserProperties &start) const;
    // Empty for a missing attribute or one without values.
    QByteArray firstValue(const QString &attributeName) const;

    Engine *m_engine;
    QString m_userName;
    QString m_passwordHash;
    QList<LdapAttribute> m_attributes;
};
