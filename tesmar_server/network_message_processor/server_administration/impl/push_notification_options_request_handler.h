#pragma once

#include "handlers/options_request_handler.h"
#include "messages/server_administration/push_notification_options_request.h"
#include "messages/server_administration/push_notification_options_response.h"
#include "messages/server_administration/set_push_notification_options_request.h"
#include "messages/server_administration/set_push_notification_options_response.h"
#include "options/push_notification_options.h"

namespace network_message_processor_impl {

using PushNotificationOptionsRequestHandler =
    OptionsRequestHandler<client_server_protocol::PushNotificationOptionsRequest,
                          client_server_protocol::PushNotificationOptionsResponse,
                          PushNotificationOptions, &ServerPropertyEngine::pushNotificationOptions>;
using SetPushNotificationOptionsRequestHandler =
    SetOptionsRequestHandler<client_server_protocol::SetPushNotificationOptionsRequest,
                             client_server_protocol::SetPushNotificationOptionsResponse,
                             PushNotificationOptions,
                             &ServerPropertyEngine::setPushNotificationOptions>;

} // namespace network_message_processor_impl
