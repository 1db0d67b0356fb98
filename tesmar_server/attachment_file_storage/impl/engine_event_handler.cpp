/*
 * Translates the engine's deletion events into attachmentFileObsolete signals, one for each
 * attachment id the event carries. It touches no files itself; the store connects its own deletion
 * to the signal.
 */
#include "impl/engine_event_handler.h"

#include "engine.h"
#include "events/attachment_deleted_engine_event.h"
#include "events/chat_history_cleared_engine_event.h"
#include "events/room_deleted_engine_event.h"
#include "events/user_deleted_engine_event.h"
#include "logging/log_level_gate.h"

#include <QDebug>

namespace attachment_file_storage_impl {

EngineEventHandler::EngineEventHandler(Engine *engine, QObject *parent)
    : QObject(parent)
{
    connect(engine, &Engine::engineEvent, this, &EngineEventHandler::onEngineEvent);
}

void EngineEventHandler::onEngineEvent(const EngineEvent &event)
{
    // The type value decides which class the event is cast to. The casts are unchecked, so each
    // case must name the class that belongs to its type.
    switch (event.type().value()) {
    case EngineEventType::UserDeleted:
        for (qint64 attachmentId :
             static_cast<const UserDeletedEngineEvent &>(event).deletedAttachmentIds()) {
            emit attachmentFileObsolete(attachmentId);
            // A directly connected receiver has finished by the time emit returns, so this line
            // follows the removal attempt.
            KELVO_DEBUG() << "Attachment file deleted for attachmentId:" << attachmentId;
        }
        break;
    case EngineEventType::RoomDeleted:
        for (qint64 attachmentId :
             static_cast<const RoomDeletedEngineEvent &>(event).deletedAttachmentIds())
            emit attachmentFileObsolete(attachmentId);
        break;
    case EngineEventType::ChatHistoryCleared:
        for (qint64 attachmentId :
             static_cast<const ChatHistoryClearedEngineEvent &>(event).deletedAttachmentIds())
            emit attachmentFileObsolete(attachmentId);
        break;
    case EngineEventType::AttachmentDeleted:
        emit attachmentFileObsolete(
            static_cast<const AttachmentDeletedEngineEvent &>(event).attachmentId());
        break;
    // Other events are ignored; a new kind that deletes attachments needs its own case.
    default:
        break;
    }
}

} // namespace attachment_file_storage_impl
