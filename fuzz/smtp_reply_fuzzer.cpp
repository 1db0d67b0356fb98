#include "fuzz_support.h"
#include "session/impl/smtp_line_reader.h"
#include "session/impl/smtp_session_establisher.h"
#include "session/impl/smtp_socket.h"
#include "transfer/impl/smtp_mail_sender.h"

#include <QBuffer>
#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

using namespace email_kit_impl;

// The first byte picks the chunk size and whether unencrypted sessions are allowed; the rest
// is what the server sends, read in chunks by the line reader and fed to the session
// establisher and a mail sender, as on a connection.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    silenceLogs();
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const qsizetype chunkSize = 1 + (data[0] & 0x3f);
    const bool isUnencryptedAllowed = (data[0] & 0x40) != 0;
    const QByteArray bytes = inputBytes(data, size, 1);

    // No event loop runs, so the socket never connects and drops every write.
    SmtpSocket socket(SmtpClientConfig(SmtpClientConfig::Smtp, "127.0.0.1", 25, "user", "password",
                                       isUnencryptedAllowed),
                      nullptr);
    auto *establisher = new SmtpSessionEstablisher(&socket);
    const MailMessage message(MailAddress("s@example.org", "S"),
                              {MailAddress("a@example.org", "A"), MailAddress("b@example.org", "")},
                              "Subject", "Body", 0);
    SmtpMailSender sender(&socket, QueuedMailMessage(message, "tag"), nullptr);

    QBuffer device;
    SmtpLineReader reader(&device, nullptr);
    QObject::connect(&reader, &SmtpLineReader::ready, [&](const SmtpLine &line) {
        if (!line.isValid() || line.code() < 200 || line.code() > 599)
            __builtin_trap();
        for (QChar c : line.firstWord()) {
            if (c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n'))
                __builtin_trap();
        }
        establisher->onNewSmtpLine(line);
        sender.onNewSmtpLine(line);
    });
    for (qsizetype start = 0; start < bytes.size(); start += chunkSize) {
        device.close();
        device.setData(bytes.mid(start, chunkSize));
        device.open(QIODevice::ReadOnly);
        reader.onDeviceReadyRead();
    }
    if (establisher->state() < SmtpSessionEstablisher::WaitingForGreeting ||
        establisher->state() > SmtpSessionEstablisher::ProtocolFailed ||
        establisher->extensions().size() > SmtpSessionEstablisher::kMaxExtensionCount)
        __builtin_trap();
    if (sender.state() < SmtpMailSender::SendingMailFrom || sender.state() > SmtpMailSender::Failed)
        __builtin_trap();
    return 0;
}
