#pragma once

#include "enums/text_message_type.h"
#include "permission.h"

#include <QtGlobal>

#include <optional>

class Engine;

namespace permission_watchers_impl {

// For an issue or a meeting, the denial of creating one there; no value otherwise.
std::optional<Permission> textMessageTypeCreationDenial(qint64 roomId, bool isInDiscussion,
                                                        const TextMessageType &textMessageType,
                                                        qint64 requesterUserId, Engine *engine);

} // namespace permission_watchers_impl
