#pragma once

#include "permissions/permission_state_merger.h"

#include <array>
#include <cstddef>
#include <utility>

// Merges a stack of layers of the permission set Set, lowest first, member by member; a
// restricting layer can only take permissions away.
template <typename Set> class PermissionSetMerger
{
public:
    void add(const Set &layer, bool isRestrictingLayer = false)
    {
        const typename Set::StateArray &states = layer.stateArray();
        for (std::size_t i = 0; i < states.size(); ++i) {
            m_mergers[i].add(states[i], isRestrictingLayer);
        }
    }

    Set result() const
    {
        return Set::fromStateArray([this]<std::size_t... I>(std::index_sequence<I...>) {
            return typename Set::StateArray{m_mergers[I].result()...};
        }(std::make_index_sequence<Set::Count>()));
    }

private:
    std::array<PermissionStateMerger, Set::Count> m_mergers;
};
