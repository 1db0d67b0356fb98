#pragma once

#include "messages/shapes/field_name.h"
#include "messages/shapes/final_element_field.h"
#include "messages/shapes/message_field.h"

namespace client_server_protocol {

// The Int32 page size of a synchronisation request, read only from a list that ends right after
// it; a list of any other length asks for pages of 10.
template <FieldName Name> using PageSizeField = FinalElementField<MessageField<qint32, Name>, 10>;

} // namespace client_server_protocol
