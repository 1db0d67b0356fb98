/*
 * Checks nullOptionsRecordRefusal with two kinds of options request: a null record must give a
 * response with the request's id and CommonError, while default options must give no refusal. One
 * case starts from raw bytes and so covers the decoding that yields the null record; the others
 * build their requests directly.
 */
#include "handlers/null_options_record_check.h"
#include "messages/server_administration/set_push_notification_options_request.h"
#include "messages/server_administration/set_push_notification_options_response.h"
#include "messages/server_administration/set_smtp_server_options_request.h"
#include "messages/server_administration/set_smtp_server_options_response.h"

#include <QtTest>

using namespace client_server_protocol;
using network_message_processor_impl::nullOptionsRecordErrorText;
using network_message_processor_impl::nullOptionsRecordRefusal;

class TestNullOptionsRecordCheck : public QObject
{
    Q_OBJECT

private slots:
    // A record that does not decode arrives as a valid request holding a null record.
    void damagedRecordFromThePeerIsRefused()
    {
        const auto message =
            NetworkMessage::createFromByteArray(QByteArray::fromHex("520106010000001800000000"));
        // QVERIFY returns from the test on failure, so the dereference below is reached only with
        // a message.
        QVERIFY(message);
        // A cast to a reference throws std::bad_cast when the bytes decode to another message
        // type, so a wrong type cannot go unnoticed.
        const auto &request = dynamic_cast<const SetSmtpServerOptionsRequest &>(*message);
        QVERIFY(request.smtpServerOptions().isNull());

        // Only the response type is named; the request and record types are deduced from the
        // arguments.
        const auto refusal = nullOptionsRecordRefusal<SetSmtpServerOptionsResponse>(
            request, request.smtpServerOptions());
        QVERIFY(refusal);
        QCOMPARE(refusal->requestId(), request.requestId());
        QCOMPARE(refusal->error().errorCode(), ResponseErrorCode::CommonError);
        QCOMPARE(refusal->error().errorText(), nullOptionsRecordErrorText);
    }

    void recordsThatMayBeStored()
    {
        // Default options are not null: the check tells a missing record from one that merely
        // holds defaults.
        const SetSmtpServerOptionsRequest smtp(3, SmtpServerOptions::defaultOptions());
        QVERIFY(!nullOptionsRecordRefusal<SetSmtpServerOptionsResponse>(smtp,
                                                                        smtp.smtpServerOptions()));
        const SetPushNotificationOptionsRequest push(4, PushNotificationOptions::defaultOptions());
        QVERIFY(!nullOptionsRecordRefusal<SetPushNotificationOptionsResponse>(
            push, push.pushNotificationOptions()));

        // A default-constructed record is null, as a record that failed to decode is, so this
        // request must be refused under its own id, 5.
        const SetPushNotificationOptionsRequest nullPush(5, PushNotificationOptions());
        const auto refusal = nullOptionsRecordRefusal<SetPushNotificationOptionsResponse>(
            nullPush, nullPush.pushNotificationOptions());
        QVERIFY(refusal);
        QCOMPARE(refusal->requestId(), 5);
        QCOMPARE(refusal->error().errorCode(), ResponseErrorCode::CommonError);
    }
};

QTEST_GUILESS_MAIN(TestNullOptionsRecordCheck)
#include "tst_null_options_record_check.moc"
