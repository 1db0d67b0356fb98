#pragma once

#include "client/smtp_client_config.h"
#include "options/smtp_server_options.h"

namespace network_message_processor_impl {

// The client configuration of the stored options, their protocol and their choice on
// unencrypted connections included.
inline SmtpClientConfig smtpClientConfigOf(const SmtpServerOptions &options)
{
    return SmtpClientConfig(options.useSmtpsProtocol() ? SmtpClientConfig::Smtps
                                                       : SmtpClientConfig::Smtp,
                            options.smtpServerHost(), options.smtpServerPort(), options.userName(),
                            options.password(), options.isUnencryptedSmtpConnectionAllowed());
}

} // namespace network_message_processor_impl
