#include "records/user_set.h"

#include <QStringList>

UserSet UserSet::usersByAdminRole(bool isAdmin) const
{
    return filtered([&](const User &user) { return user.isAdmin() == isAdmin; });
}

UserSet UserSet::usersByUserIds(const QList<qint64> &userIds) const
{
    return filtered([&](const User &user) { return userIds.contains(user.userId()); });
}

QString UserSet::toString() const
{
    QStringList ids;
    for (const User &user : users()) {
        ids.append(QString::number(user.userId()));
    }
    return QStringLiteral("UserSet[") + ids.join(QStringLiteral(", ")) + ']';
}
