#pragma once

#include "records/flat_set.h"
#include "records/sorted_record_set.h"
#include "records/user.h"

#include <QList>
#include <QString>

namespace record_sets_impl {
struct UserIdOf {
    qint64 operator()(const User &user) const { return user.userId(); }
};
} // namespace record_sets_impl

// Users kept sorted by id, one per id.
class UserSet : public SortedRecordSet<UserSet, User, record_sets_impl::UserIdOf>
{
public:
    using SortedRecordSet::SortedRecordSet;

    // A null user when there is none.
    User userById(qint64 userId) const { return recordByKey(userId); }
    void remove(qint64 userId) { removeByKey(userId); }
    FlatSet<qint64> userIds() const { return keys(); }

    const QList<User> &users() const { return records(); }

    UserSet usersByAdminRole(bool isAdmin) const;
    // Ids in any order, repeats and unknown ids allowed.
    UserSet usersByUserIds(const QList<qint64> &userIds) const;

    // The class name and the user ids.
    QString toString() const;
};
