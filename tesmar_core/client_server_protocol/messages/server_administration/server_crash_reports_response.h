#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QStringList>

namespace client_server_protocol {

// The texts of the server's crash reports. No error element: the error is always NoError. The
// debug text shows the number of reports only.
class ServerCrashReportsResponse final
    : public FieldListMessage<ServerCrashReportsResponse,
                              NetworkMessageType::ServerCrashReportsResponse,
                              MessageShape::response().withRequestIdShown().withErrorShown(),
                              MessageField<QStringList, "m_crashReports.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    const QStringList &crashReports() const { return field<0>(); }
};

} // namespace client_server_protocol
