#pragma once

#include "messages/shapes/field_list_message.h"
#include "messages/shapes/message_field.h"

#include <QByteArray>

namespace client_server_protocol {

// A still image of a user's camera, relayed to the users who share a room with that user.
class CameraSnapshotBroadcast final
    : public FieldListMessage<
          CameraSnapshotBroadcast, NetworkMessageType::CameraSnapshotBroadcast,
          MessageShape::event(), MessageField<qint64, "m_userId">,
          MessageField<QByteArray, "m_cameraSnapshotImageData.size()", FieldText::Size>>
{
public:
    using FieldListMessage::FieldListMessage;
    qint64 userId() const { return field<0>(); }
    const QByteArray &cameraSnapshotImageData() const { return field<1>(); }
};

} // namespace client_server_protocol
