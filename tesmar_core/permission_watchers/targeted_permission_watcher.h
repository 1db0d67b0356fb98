#pragma once

#include "permission_watcher.h"

#include <tuple>

// The shell of the watcher class Derived over targets that never change: it keeps them, decides
// at once and on every engine event with the static Derived::decide(watcher, targets...), and
// clones itself as a Derived with the same targets, requester and engine. Derived inherits the
// constructor: the targets, then the requester, the engine and the parent.
template <typename Derived, typename... Targets>
class TargetedPermissionWatcher : public PermissionWatcher
{
public:
    TargetedPermissionWatcher(const Targets &...targets, qint64 requesterUserId, Engine *engine,
                              QObject *parent)
        : PermissionWatcher(requesterUserId, engine, parent)
        , m_targets(targets...)
    {
        update();
    }

    PermissionWatcher *clone(QObject *parent) const override
    {
        return std::apply(
            [&](const Targets &...targets) -> PermissionWatcher * {
                return new Derived(targets..., requesterUserId(), engine(), parent);
            },
            m_targets);
    }

    Permission determinePermission() const override
    {
        return std::apply(
            [this](const Targets &...targets) { return Derived::decide(*this, targets...); },
            m_targets);
    }

private:
    const std::tuple<Targets...> m_targets;
};
