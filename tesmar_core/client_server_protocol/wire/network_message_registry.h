#pragma once

#include "values/arg_list.h"
#include "wire/network_message_type.h"
#include "wire/response.h"

#include <QList>

#include <memory>
#include <type_traits>

namespace client_server_protocol {

// The one place where message classes join the decoder (NetworkMessage::createFromByteArray),
// NetworkMessage::clone and the error-response factory (NetworkMessage::createResponse).
//
// Adding a message class:
// 1. Build the class as usual: a default constructor giving the null message of its type, a
//    copy constructor, static fromArgs(const ArgList &) returning the class by value, and
//    toArgs and toString. A class whose arguments are a fixed list of fields is a
//    FieldListMessage (messages/shapes/field_list_message.h) or one of the shapes built on it
//    (RequestIdOnlyRequest, RequestIdAndErrorResponse, SingleIdRequest, ...), which give all of
//    that; MessageArgs holds the shared writers and the redacted dump for the other classes
//    that carry secrets.
// 2. Add one entry to the entry list of its group (a function of the
//    network_message_registry_impl namespace, one source file per group):
//      NetworkMessageRegistry::message<X>()          decoded from bytes and cloned
//      NetworkMessageRegistry::errorResponse<X>(NetworkMessageType::XRequest)
//                                                    as above, and the factory answers an
//                                                    XRequest with X(requestId, error)
//      ....withoutDecoding()                         for classes never read from bytes
// 3. A new group adds its list function below and one line in registryEntries() of
//    network_message_registry.cpp (see connection_message_entries.cpp).
// The registry test then round-trips the class through bytes and clone.
class NetworkMessageRegistry
{
public:
    struct Entry {
        NetworkMessageType type = NetworkMessageType::Unknown;
        // A new null message of the class.
        std::unique_ptr<NetworkMessage> (*createNull)() = nullptr;
        // nullptr for classes that are never read from bytes.
        std::unique_ptr<NetworkMessage> (*decode)(const ArgList &args) = nullptr;
        std::unique_ptr<NetworkMessage> (*clone)(const NetworkMessage &message) = nullptr;
        // The request that the factory answers with this class; Unknown for none.
        NetworkMessageType answeredRequestType = NetworkMessageType::Unknown;
        std::unique_ptr<Response> (*createErrorResponse)(qint32 requestId,
                                                         const ResponseError &error) = nullptr;

        Entry withoutDecoding() const
        {
            Entry entry = *this;
            entry.decode = nullptr;
            return entry;
        }
    };

    template <class T> static Entry message();
    template <class T> static Entry errorResponse(NetworkMessageType answeredRequestType);

    // The entry of a message type, or nullptr.
    static const Entry *find(NetworkMessageType type);
    // The entry of the class that answers the request type with an error, or nullptr.
    static const Entry *findErrorResponse(NetworkMessageType requestType);
    // Every registered entry, in type order.
    static QList<Entry> entries();
};

namespace network_message_registry_impl {

template <class T> std::unique_ptr<NetworkMessage> createNull()
{
    return std::make_unique<T>();
}

template <class T> std::unique_ptr<NetworkMessage> decode(const ArgList &args)
{
    T message = T::fromArgs(args);
    if (message.isNull()) {
        return nullptr;
    }
    return std::make_unique<T>(std::move(message));
}

template <class T> std::unique_ptr<NetworkMessage> clone(const NetworkMessage &message)
{
    Q_ASSERT(dynamic_cast<const T *>(&message) != nullptr);
    return std::make_unique<T>(static_cast<const T &>(message));
}

template <class T>
std::unique_ptr<Response> createErrorResponse(qint32 requestId, const ResponseError &error)
{
    return std::make_unique<T>(requestId, error);
}

// The entry lists of the groups of message classes.
QList<NetworkMessageRegistry::Entry> connectionMessageEntries();
QList<NetworkMessageRegistry::Entry> roomMessageEntries();
QList<NetworkMessageRegistry::Entry> permissionMessageEntries();
QList<NetworkMessageRegistry::Entry> presenceMessageEntries();
QList<NetworkMessageRegistry::Entry> synchronisationMessageEntries();
QList<NetworkMessageRegistry::Entry> userAdministrationMessageEntries();
QList<NetworkMessageRegistry::Entry> attachmentMessageEntries();
QList<NetworkMessageRegistry::Entry> textMessageEntries();
QList<NetworkMessageRegistry::Entry> selfRegistrationMessageEntries();
QList<NetworkMessageRegistry::Entry> serverAdministrationMessageEntries();
QList<NetworkMessageRegistry::Entry> changeEventMessageEntries();

// Attachment transfer, calls, screen sharing, real-time media, notification set-up and user
// events.
QList<NetworkMessageRegistry::Entry> attachmentTransferMessageEntries();
QList<NetworkMessageRegistry::Entry> callMessageEntries();
QList<NetworkMessageRegistry::Entry> screenSharingMessageEntries();
QList<NetworkMessageRegistry::Entry> realTimeMessageEntries();
QList<NetworkMessageRegistry::Entry> notificationMessageEntries();
QList<NetworkMessageRegistry::Entry> userEventMessageEntries();

// Text message attributes, user sessions, server setting events and invitations.
QList<NetworkMessageRegistry::Entry> textMessageAttributeMessageEntries();
QList<NetworkMessageRegistry::Entry> userSessionMessageEntries();
QList<NetworkMessageRegistry::Entry> serverSettingEventMessageEntries();
QList<NetworkMessageRegistry::Entry> invitationMessageEntries();

} // namespace network_message_registry_impl

template <class T> NetworkMessageRegistry::Entry NetworkMessageRegistry::message()
{
    static_assert(std::is_base_of_v<NetworkMessage, T>);
    Entry entry;
    entry.type = T().type();
    entry.createNull = &network_message_registry_impl::createNull<T>;
    // A class built only inside the server has no fromArgs, and no decoder.
    if constexpr (requires(const ArgList &args) { T::fromArgs(args); }) {
        entry.decode = &network_message_registry_impl::decode<T>;
    }
    entry.clone = &network_message_registry_impl::clone<T>;
    return entry;
}

template <class T>
NetworkMessageRegistry::Entry
NetworkMessageRegistry::errorResponse(NetworkMessageType answeredRequestType)
{
    static_assert(std::is_base_of_v<Response, T>);
    Entry entry = message<T>();
    entry.answeredRequestType = answeredRequestType;
    entry.createErrorResponse = &network_message_registry_impl::createErrorResponse<T>;
    return entry;
}

} // namespace client_server_protocol
