#pragma once

#include "util/string_util.h"

#include <QObject>
#include <QString>

// The direct child of the owner named after the class part of fullMethodName
// ("ns::Class::instance" names "ns::Class"); made by create(owner) and named so when missing.
template <typename T, typename Owner, typename Create>
T *ownerSingleton(Owner *owner, const char *fullMethodName, Create create)
{
    static const QString objectName =
        StringUtil::fullClassNameFromFullMethodName(QString::fromLatin1(fullMethodName));
    const QObject *parent = owner;
    if (T *existing = parent->findChild<T *>(objectName, Qt::FindDirectChildrenOnly))
        return existing;
    T *created = create(owner);
    created->setObjectName(objectName);
    return created;
}
