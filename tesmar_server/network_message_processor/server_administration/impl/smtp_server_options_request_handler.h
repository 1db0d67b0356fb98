#pragma once

#include "handlers/options_request_handler.h"
#include "messages/server_administration/set_smtp_server_options_request.h"
#include "messages/server_administration/set_smtp_server_options_response.h"
#include "messages/server_administration/smtp_server_options_request.h"
#include "messages/server_administration/smtp_server_options_response.h"
#include "options/smtp_server_options.h"

namespace network_message_processor_impl {

// The whole record, password included: the administrator client sends it back whole.
using SmtpServerOptionsRequestHandler =
    OptionsRequestHandler<client_server_protocol::SmtpServerOptionsRequest,
                          client_server_protocol::SmtpServerOptionsResponse, SmtpServerOptions,
                          &ServerPropertyEngine::smtpServerOptions>;
using SetSmtpServerOptionsRequestHandler =
    SetOptionsRequestHandler<client_server_protocol::SetSmtpServerOptionsRequest,
                             client_server_protocol::SetSmtpServerOptionsResponse,
                             SmtpServerOptions, &ServerPropertyEngine::setSmtpServerOptions>;

} // namespace network_message_processor_impl
