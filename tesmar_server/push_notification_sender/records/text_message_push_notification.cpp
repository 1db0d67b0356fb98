#include "records/text_message_push_notification.h"

#include "engine.h"
#include "markdown_engine/markdown_to_html.h"
#include "records/impl/html_to_plain_text.h"
#include "records/text_message.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"

namespace {

constexpr qsizetype bodyMaxLength = 256;

// The message as plain text; the text as it stands when that comes out empty.
QString plainBody(const TextMessage &textMessage)
{
    const QString &text = textMessage.text();
    QString body;
    switch (textMessage.textMarkupType().value()) {
    case TextMarkupType::TextHtml:
        body = htmlToPlainText(text, HtmlToPlainTextDecodeReferences);
        break;
    case TextMarkupType::TextMarkdown:
        body = htmlToPlainText(markdownToHtml(text, 0), HtmlToPlainTextDecodeReferences);
        break;
    case TextMarkupType::TextPlain:
    case TextMarkupType::TextCode:
    case TextMarkupType::TextLatex:
        body = text;
        break;
    }
    if (body.isEmpty())
        body = text;
    if (body.size() > bodyMaxLength) {
        qsizetype length = bodyMaxLength;
        // A surrogate pair is kept whole or left out.
        if (body.at(length - 1).isHighSurrogate() && body.at(length).isLowSurrogate())
            --length;
        body.truncate(length);
    }
    return body;
}

} // namespace

TextMessagePushNotification::TextMessagePushNotification(
    const ClientType &clientType, Engine *engine, const QString &deviceToken,
    const TextMessage &textMessage, qint64 receiverUserId,
    bool isClientSignedByProductionCertificate, const QByteArray &pushNotificationEncryptionKey)
    : PushNotificationTarget(clientType, deviceToken, engine->serverPropertyEngine()->serverId(),
                             isClientSignedByProductionCertificate, pushNotificationEncryptionKey)
    , m_body(plainBody(textMessage))
    , m_userId(receiverUserId)
    , m_roomId(textMessage.roomId())
    , m_textMessageId(textMessage.textMessageId())
{
    const User author = engine->userEngine()->userById(textMessage.userId());
    m_title = author.isNull() ? QStringLiteral("Unknown User") : author.displayName();
}
