#pragma once

#include "messages/text_messages/text_message_pages_request.h"
#include "messages/text_messages/text_message_pages_response.h"
#include "records/entity_id_to_last_modified_map.h"

#include "wire/network_message_pointer.h"

#include <QObject>
#include <QRunnable>

namespace network_message_processor_impl {

// Cuts a room's id-to-last-modified map into checksummed pages on a pool thread; the pool
// deletes the task after run.
class CreateTextMessagePagesResponseTask : public QObject, public QRunnable
{
    Q_OBJECT

public:
    CreateTextMessagePagesResponseTask(
        const client_server_protocol::TextMessagePagesRequest &request,
        const EntityIdToLastModifiedMap &map);

    void run() override;

signals:
    void done(ResponsePointer response);

private:
    client_server_protocol::TextMessagePagesRequest m_request;
    EntityIdToLastModifiedMap m_map;
};

} // namespace network_message_processor_impl
