#pragma once

#include "enums/permission_state.h"

#include <QList>

// Merges the states of one permission over a stack of layers, lowest first: the highest
// layer that decides wins. A restricting layer cannot grant, and the layer above it cannot
// grant what the layers below it deny.
class PermissionStateMerger
{
public:
    // Adds the next higher layer; a state the layer may not take is replaced.
    void add(PermissionState state, bool isRestrictingLayer);
    // States the layer added last may take; needs at least two layers.
    QList<PermissionState> candidateStates() const;
    PermissionState result() const { return m_merged; }

private:
    // One bit per state value, set for each state the layer added last may take.
    unsigned candidateMask() const;

    int m_layerCount = 0;
    bool m_isLastLayerRestricting = false;
    bool m_isPreviousLayerRestricting = false;
    // The accepted states merged: all of them, all but the last one, all but the last two.
    PermissionState m_merged = PermissionState::Inherited;
    PermissionState m_mergedBelowLast = PermissionState::Inherited;
    PermissionState m_mergedBelowPrevious = PermissionState::Inherited;
};
