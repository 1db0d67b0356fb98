/*
 * Wraps the self-registration requests in blocking calls for tests: each helper sends one request
 * through a connected client, waits for the answer and boils it down to an error value or a bool.
 * A lost answer becomes an ordinary failure value, so a test sees a failed comparison instead of a
 * null pointer.
 */
#pragma once

#include "messages/connection/login_response.h"
#include "messages/self_registration/check_email_address_verification_code_request.h"
#include "messages/self_registration/check_email_address_verification_code_response.h"
#include "messages/self_registration/send_email_address_verification_code_request.h"
#include "messages/self_registration/send_email_address_verification_code_response.h"
#include "messages/self_registration/user_self_registration_request.h"
#include "messages/self_registration/user_self_registration_response.h"
#include "native_test_client.h"
#include "options/user_self_registration_options.h"
#include "tests/server_test_bed.h"
#include "values/arg_list.h"

namespace self_registration_test {

// Distinctive, so that tests can look for it in log lines.
inline const QString kRegistrationPassword = QStringLiteral("Reg-Pw-4Tq!Lapwing-2286");

// Builds the options from their serialized form, so the order of the two flags must stay that of
// fromByteArray(): first whether registration is open, then whether it needs a verified address.
// With (true, false) anyone may register without a code.
inline UserSelfRegistrationOptions registrationOptions(bool isEnabled,
                                                       bool isEmailVerificationRequired)
{
    ArgList args;
    args.appendBool(isEnabled);
    args.appendBool(isEmailVerificationRequired);
    return UserSelfRegistrationOptions::fromByteArray(args.toByteArray());
}

// UnspecifiedError without an answer.
inline client_server_protocol::SendEmailAddressVerificationCodeError
sendCode(test_support::NativeTestClient &client, const QString &userName,
         const QString &emailAddress, QString *errorString = nullptr)
{
    using namespace client_server_protocol;
    const auto response = processor_test::ask<SendEmailAddressVerificationCodeResponse>(
        client,
        SendEmailAddressVerificationCodeRequest(client.nextRequestId(), userName, emailAddress));
    if (response == nullptr)
        return SendEmailAddressVerificationCodeError::UnspecifiedError;
    // Left untouched when no answer came, so a value the caller put there beforehand still shows
    // that.
    if (errorString != nullptr)
        *errorString = response->errorString();
    return response->sendEmailAddressVerificationCodeError();
}

// False stands for a rejected code as well as for no answer at all.
inline bool isValid(test_support::NativeTestClient &client, const QString &userName,
                    const QString &emailAddress, const QString &code)
{
    using namespace client_server_protocol;
    const auto response = processor_test::ask<CheckEmailAddressVerificationCodeResponse>(
        client, CheckEmailAddressVerificationCodeRequest(client.nextRequestId(), userName,
                                                         emailAddress, code));
    return response && response->isVerificationCodeValid();
}

// UnspecifiedError without an answer.
inline client_server_protocol::UserSelfRegistrationError
registerUser(test_support::NativeTestClient &client, const QString &userName,
             const QString &emailAddress, const QString &code,
             const QString &password = kRegistrationPassword)
{
    using namespace client_server_protocol;
    // The password goes second in the request but last in this helper, so that most callers can
    // leave it to the default.
    const auto response = processor_test::ask<UserSelfRegistrationResponse>(
        client, UserSelfRegistrationRequest(client.nextRequestId(), userName, password,
                                            emailAddress, code));
    return response ? response->userSelfRegistrationError()
                    : UserSelfRegistrationError::UnspecifiedError;
}

// Logs the connected client in with kRegistrationPassword.
inline bool logsIn(test_support::NativeTestClient &client, const QString &userName)
{
    // Works for accounts made by registerUser() with its default password; one registered with
    // another password is refused.
    const auto response = client.login(userName, kRegistrationPassword);
    return response && response->status() == LoginResponseStatus::Success;
}

} // namespace self_registration_test
