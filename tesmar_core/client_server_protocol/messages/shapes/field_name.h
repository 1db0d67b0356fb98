#pragma once

#include "util/field_name.h"

namespace client_server_protocol {

using ::FieldName;

} // namespace client_server_protocol
