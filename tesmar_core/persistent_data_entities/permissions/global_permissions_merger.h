#pragma once

#include "permissions/global_permissions.h"
#include "permissions/permission_set_merger.h"

// Merges a stack of global permission layers, lowest first, member by member; none of them
// restricts.
using GlobalPermissionsMerger = PermissionSetMerger<GlobalPermissions>;
