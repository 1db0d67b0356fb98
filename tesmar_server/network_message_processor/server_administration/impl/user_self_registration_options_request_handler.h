#pragma once

#include "handlers/options_request_handler.h"
#include "messages/server_administration/set_user_self_registration_options_request.h"
#include "messages/server_administration/set_user_self_registration_options_response.h"
#include "messages/server_administration/user_self_registration_options_request.h"
#include "messages/server_administration/user_self_registration_options_response.h"
#include "options/user_self_registration_options.h"

namespace network_message_processor_impl {

// Clients are not told of a change; they ask for the requirements again.
using UserSelfRegistrationOptionsRequestHandler =
    OptionsRequestHandler<client_server_protocol::UserSelfRegistrationOptionsRequest,
                          client_server_protocol::UserSelfRegistrationOptionsResponse,
                          UserSelfRegistrationOptions,
                          &ServerPropertyEngine::userSelfRegistrationOptions>;
using SetUserSelfRegistrationOptionsRequestHandler =
    SetOptionsRequestHandler<client_server_protocol::SetUserSelfRegistrationOptionsRequest,
                             client_server_protocol::SetUserSelfRegistrationOptionsResponse,
                             UserSelfRegistrationOptions,
                             &ServerPropertyEngine::setUserSelfRegistrationOptions>;

} // namespace network_message_processor_impl
