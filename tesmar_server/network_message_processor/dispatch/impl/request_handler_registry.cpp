/*
 * Joins the entry lists of the handler groups into one table, sorted by message type, and looks
 * entries up in it through a hash from type to position. The table is built once, at the first
 * call of either public function, and stays unchanged afterwards.
 */
#include "dispatch/impl/request_handler_registry.h"

#include <QHash>

#include <algorithm>

using client_server_protocol::NetworkMessageType;

namespace network_message_processor_impl {

namespace {

QList<RequestHandlerEntry> collectEntries()
{
    QList<RequestHandlerEntry> entries;
    for (QList<RequestHandlerEntry> (*list)() : {
             &connectionHandlerEntries,
             &roomHandlerEntries,
             &permissionHandlerEntries,
             &presenceHandlerEntries,
             &synchronisationHandlerEntries,
             &userAdministrationHandlerEntries,
             &attachmentHandlerEntries,
             &textMessageHandlerEntries,
             &selfRegistrationHandlerEntries,
             &serverAdministrationHandlerEntries,
             &attachmentTransferHandlerEntries,
             &callHandlerEntries,
             &screenSharingHandlerEntries,
             &realTimeHandlerEntries,
             &notificationHandlerEntries,
             &textMessageAttributeHandlerEntries,
             &userSessionHandlerEntries,
             &invitationHandlerEntries,
         }) {
        entries.append(list());
    }
    // The sort is stable, so of two entries with one type the one from the earlier list stays
    // first, and that is the one the index keeps.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const RequestHandlerEntry &a, const RequestHandlerEntry &b) {
                         // Compared as unsigned, negative type values come after the positive
                         // ones: -1 counts as 65535.
                         return quint16(a.type.value()) < quint16(b.type.value());
                     });
    return entries;
}

struct Registry {
    QList<RequestHandlerEntry> entries;
    // Holds positions in entries, so that list must not be reordered or shortened once the index
    // is filled.
    QHash<qint16, qsizetype> indexByType;

    Registry()
        : entries(collectEntries())
    {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const qint16 type = entries.at(i).type.value();
            if (indexByType.contains(type)) {
                // The duplicate is missing from the index only: find() returns the first entry,
                // while entries() still lists both.
                qCritical().noquote()
                    << "A second handler entry for" << entries.at(i).type.name() << "is left out.";
                continue;
            }
            indexByType.insert(type, i);
        }
    }
};

const Registry &registry()
{
    static const Registry instance;
    return instance;
}

} // namespace

const RequestHandlerEntry *RequestHandlerRegistry::find(NetworkMessageType type)
{
    const Registry &r = registry();
    const auto it = r.indexByType.constFind(type.value());
    // Points into the static table, so the caller must not delete it, and it stays valid until the
    // statics are destroyed at exit.
    return it == r.indexByType.cend() ? nullptr : &r.entries.at(it.value());
}

QList<RequestHandlerEntry> RequestHandlerRegistry::entries()
{
    return registry().entries;
}

} // namespace network_message_processor_impl
