#pragma once

#include "permissions/permission_set_merger.h"
#include "permissions/room_permissions.h"

// Merges a stack of room permission layers, lowest first, member by member; a restricting
// layer can only take permissions away.
using RoomPermissionsMerger = PermissionSetMerger<RoomPermissions>;
