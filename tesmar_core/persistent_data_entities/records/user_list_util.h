#pragma once

#include "records/user.h"

#include <QList>
#include <QString>

// Search and redaction of users before they leave the server.
class UserListUtil
{
public:
    // Empties every password hash; null users stay null.
    static void clearPasswordHashes(QList<User> &users);
    // Clears the personal details of every user whose id is not spared.
    static void removePersonalDetailsExcept(QList<User> &users, const QList<qint64> &sparedUserIds);
    // Users whose user name, else display name, contains the text (any letter case), the
    // earliest match first and, at one position, in list order, at most maxCount of them; the scan
    // ends once maxCount users match at the start.
    static QList<User> search(const QList<User> &users, const QString &text, int maxCount);
};
