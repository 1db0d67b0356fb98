#pragma once

#include "messages/shapes/bytes_field.h"
#include "messages/shapes/field_list_message.h"
#include "records/user_to_import.h"

namespace client_server_protocol {

// Creates many users at once, with their rooms and moderated rooms. A list that cannot be read
// gives the null request, which holds an empty list. The debug text shows the number of users
// and "Wrong args:" the redacted dump.
class ImportUsersRequest final
    : public FieldListMessage<
          ImportUsersRequest, NetworkMessageType::ImportUsersRequest,
          MessageShape::request().withArgsDumpRedacted(),
          NestedField<QList<UserToImport>, "m_usersToImport.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QList<UserToImport> &usersToImport() const { return field<0>(); }
};

} // namespace client_server_protocol
