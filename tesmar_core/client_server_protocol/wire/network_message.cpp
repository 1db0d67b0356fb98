#include "wire/network_message.h"

#include "values/arg_list.h"
#include "wire/network_message_registry.h"
#include "wire/request.h"
#include "wire/response.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QtEndian>

namespace client_server_protocol {

namespace {

constexpr qsizetype kMaxUncompressedArgsSize = 256;
constexpr qsizetype kSessionIdHashSize = 16;

void appendUInt16(QByteArray *bytes, quint16 value)
{
    char buffer[2];
    qToLittleEndian(value, buffer);
    bytes->append(buffer, 2);
}

bool readUInt16(const QByteArray &bytes, qsizetype *position, quint16 *value)
{
    if (bytes.size() - *position < 2) {
        return false;
    }
    *value = qFromLittleEndian<quint16>(bytes.constData() + *position);
    *position += 2;
    return true;
}

} // namespace

NetworkMessage::NetworkMessage(NetworkMessageType type, bool isNull)
    : m_type(type)
    , m_isNull(isNull)
{
}

NetworkMessage::~NetworkMessage() = default;

bool NetworkMessage::isRequest() const
{
    return false;
}

bool NetworkMessage::isResponse() const
{
    return false;
}

std::unique_ptr<NetworkMessage> NetworkMessage::clone() const
{
    if (m_type == NetworkMessageType::Unknown) {
        qCritical() << "NetworkMessageType::Unknown is unexpected";
        return nullptr;
    }
    const NetworkMessageRegistry::Entry *entry = NetworkMessageRegistry::find(m_type);
    if (entry == nullptr) {
        qCritical() << "Unhandled case:" << m_type.value();
        return nullptr;
    }
    return entry->clone(*this);
}

QByteArray NetworkMessage::toByteArray(bool isArgsCompressionEnabled) const
{
    QByteArray args = toArgs().toByteArray();
    QByteArray payload;
    if (isArgsCompressionEnabled && m_type.isArgsCompressionAllowed() &&
        args.size() > kMaxUncompressedArgsSize) {
        args = ArgsCompression::compress(args);
        payload.reserve(4 + args.size());
        appendUInt16(&payload,
                     quint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark));
    } else {
        payload.reserve(2 + args.size());
    }
    appendUInt16(&payload, quint16(m_type.value()));
    payload.append(args);
    return payload;
}

std::unique_ptr<NetworkMessage>
NetworkMessage::createFromByteArray(const QByteArray &serializedNetworkMessage,
                                    qint64 maxUncompressedArgsSize)
{
    qsizetype position = 0;
    quint16 typeValue = 0;
    if (!readUInt16(serializedNetworkMessage, &position, &typeValue)) {
        qCritical() << "Cannot read quint16 from serializedNetworkMessage";
        return nullptr;
    }
    const bool isCompressed =
        typeValue == quint16(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark);
    if (isCompressed && !readUInt16(serializedNetworkMessage, &position, &typeValue)) {
        qCritical() << "Cannot read quint16 from serializedNetworkMessage";
        return nullptr;
    }
    const NetworkMessageType type = NetworkMessageType::fromInt16Value(qint16(typeValue));
    if (type == NetworkMessageType::Unknown) {
        qCritical() << "Unexpected typeValue=" << typeValue;
        return nullptr;
    }
    if (isCompressed && !type.isArgsCompressionAllowed()) {
        qCritical().noquote() << "Unexpected compressed args of" << type.name();
        return nullptr;
    }
    // The class is looked up first, so that no work is spent on the arguments of a type that
    // nobody reads.
    const NetworkMessageRegistry::Entry *entry = NetworkMessageRegistry::find(type);
    if (entry == nullptr || entry->decode == nullptr) {
        qCritical() << "Unhandled case:" << QString::number(type.value());
        return nullptr;
    }
    QByteArray argsBytes;
    if (isCompressed) {
        // Read in place: the inflated bytes get a buffer of their own.
        const QByteArray compressedArgs =
            QByteArray::fromRawData(serializedNetworkMessage.constData() + position,
                                    serializedNetworkMessage.size() - position);
        if (!ArgsCompression::uncompress(compressedArgs, &argsBytes, maxUncompressedArgsSize)) {
            return nullptr;
        }
    } else {
        argsBytes = serializedNetworkMessage.mid(position);
    }
    ArgList args;
    if (!ArgList::fromByteArray(argsBytes, &args)) {
        qCritical() << "Cannot create args";
        return nullptr;
    }
    std::unique_ptr<NetworkMessage> message = entry->decode(args);
    if (message == nullptr) {
        qCritical().noquote() << "Cannot create" << type.name() << "from QByteArray";
    }
    return message;
}

std::unique_ptr<Response> NetworkMessage::createResponse(const Request &request,
                                                         const ResponseError &error)
{
    const NetworkMessageRegistry::Entry *entry =
        NetworkMessageRegistry::findErrorResponse(request.type());
    if (entry == nullptr) {
        return nullptr;
    }
    return entry->createErrorResponse(request.requestId(), error);
}

std::unique_ptr<Response> NetworkMessage::createResponse(const Response &response,
                                                         const ResponseError &error)
{
    const NetworkMessageRegistry::Entry *entry = NetworkMessageRegistry::find(response.type());
    if (entry == nullptr || entry->createErrorResponse == nullptr) {
        return nullptr;
    }
    return entry->createErrorResponse(response.requestId(), error);
}

QByteArray userSessionIdHash(const QByteArray &userSessionId)
{
    return QCryptographicHash::hash(userSessionId, QCryptographicHash::Sha1)
        .left(kSessionIdHashSize);
}

} // namespace client_server_protocol
