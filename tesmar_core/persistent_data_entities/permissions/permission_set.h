#pragma once

#include "enums/permission_state.h"

#include <QList>

#include <array>
#include <cstddef>
#include <utility>

// A set lists its permissions once, as an X-macro of rows X(Enumerator, getter) in blob key
// order (key = position + 1); these expand the rows.
#define TESMAR_PERMISSION_ENUMERATOR(permission, getter) permission,
#define TESMAR_PERMISSION_COUNT(permission, getter) +1
#define TESMAR_PERMISSION_GETTER(permission, getter)                                               \
    PermissionState getter() const                                                                 \
    {                                                                                              \
        return m_states[permission];                                                               \
    }
#define TESMAR_PERMISSION_FIELD_NAME(permission, getter) "m_" #getter,

// One layer of permissions of the set Set, one state per permission, every state Inherited
// unless given.
template <typename Set, int N> class PermissionSet
{
public:
    static constexpr int Count = N;
    using StateArray = std::array<PermissionState, N>;

    static const Set &allDenied()
    {
        static const Set set = filledWith(PermissionState::Denied);
        return set;
    }
    static const Set &allGranted()
    {
        static const Set set = filledWith(PermissionState::Granted);
        return set;
    }

    // The states in key order, and a set built from such a list (missing states Inherited).
    QList<PermissionState> states() const
    {
        return QList<PermissionState>(m_states.begin(), m_states.end());
    }
    static Set fromStates(const QList<PermissionState> &states)
    {
        Set result;
        for (int i = 0; i < N && i < states.size(); ++i) {
            result.m_states[std::size_t(i)] = states[i];
        }
        return result;
    }

    // The states in key order as kept, and a set built from them.
    const StateArray &stateArray() const { return m_states; }
    static Set fromStateArray(const StateArray &states)
    {
        Set result;
        result.m_states = states;
        return result;
    }

    friend bool operator==(const PermissionSet &a, const PermissionSet &b) = default;

protected:
    StateArray m_states = filled(PermissionState::Inherited);

private:
    static constexpr StateArray filled(PermissionState state)
    {
        return [state]<std::size_t... I>(std::index_sequence<I...>)
        {
            return StateArray{((void)I, state)...};
        }
        (std::make_index_sequence<N>());
    }
    static Set filledWith(PermissionState state)
    {
        Set result;
        result.m_states = filled(state);
        return result;
    }
};
