/*
 * Runs one directory import at a time, driven by signals. restartSynchronization() drops the
 * current session and opens another; once that session is bound, the admin handler starts a
 * search, and the search handler passes a successful result to synchronizeUsers(). m_session marks
 * the run in progress and becomes null as soon as its connection is no longer needed. The
 * single-shot timer is armed when a run starts, so a run that fails is followed by another after
 * the interval.
 */
#include "directory/directory_server_synchronizer.h"

#include "client/ldap_client.h"
#include "client/ldap_search_results.h"
#include "directory/directory_server_session.h"
#include "directory/directory_server_user_synchronizer_util.h"
#include "engine.h"
#include "events/server_property_changed_engine_event.h"
#include "logging/log_level_gate.h"
#include "server_properties/server_property_engine.h"
#include "timers/green_timer.h"
#include "users/user_engine.h"
#include "util/random_util.h"
#include "values/ldap_search_present_filter.h"

#include <QDateTime>
#include <QDebug>
#include <QMap>

#include <algorithm>
#include <limits>

namespace {

constexpr qint64 minimumIntervalMillis = 30000;
constexpr qint32 searchTimeLimitSeconds = 30;

// 32 lower-case hexadecimal characters nobody knows.
QString randomPassword()
{
    return QString::fromLatin1(generateRandomBytes(16).toHex());
}

// At least 30 s, and no more than a signed 32-bit count of milliseconds.
qint64 synchronizationIntervalMillis(qint64 configuredMillis)
{
    // Examples: 1000 gives 30000, 3600000 stays as it is, and 2^33 + 5 gives 2147483647. Clamping
    // is done in 64 bits, so a large value can't wrap to a short interval.
    return std::clamp<qint64>(configuredMillis, minimumIntervalMillis,
                              std::numeric_limits<qint32>::max());
}

} // namespace

DirectoryServerSynchronizer::DirectoryServerSynchronizer(Engine *engine, QObject *parent)
    : QObject(parent)
    , m_engine(engine)
    , m_synchronizationTimer(new GreenTimer(this))
{
    connect(m_synchronizationTimer, &GreenTimer::timeout, this,
            &DirectoryServerSynchronizer::restartSynchronization);
    m_synchronizationTimer->setSingleShot(true);
    connect(m_engine, &Engine::engineEvent, this, &DirectoryServerSynchronizer::onEngineEvent);

    // The first run comes once the event loop runs, after the whole server exists.
    auto *firstRunTimer = new GreenTimer(this);
    firstRunTimer->setInterval(0);
    firstRunTimer->setSingleShot(true);
    connect(firstRunTimer, &GreenTimer::timeout, this,
            &DirectoryServerSynchronizer::restartSynchronization);
    // The timer frees itself after its one shot, leaving m_synchronizationTimer as the one timer
    // of this object.
    connect(firstRunTimer, &GreenTimer::timeout, firstRunTimer, &QObject::deleteLater);
    firstRunTimer->start();
}

void DirectoryServerSynchronizer::onEngineEvent(const EngineEvent &engineEvent)
{
    if (engineEvent.type() != EngineEventType::ServerPropertyChanged)
        return;
    const auto &changed = static_cast<const ServerPropertyChangedEngineEvent &>(engineEvent);
    if (changed.serverProperty().type() == ServerPropertyType::DirectoryServerOptions)
        restartSynchronization();
}

void DirectoryServerSynchronizer::restartSynchronization()
{
    // Stopped first, so that disabling synchronisation leaves no run pending: the early return
    // below comes before the timer is started again.
    m_synchronizationTimer->stop();
    if (!m_session.isNull()) {
        // The search of an abandoned run must not end it; the results are the client's children.
        for (QObject *child : m_session->client()->children())
            child->disconnect(this);
    }
    dropSession();
    const DirectoryServerOptions options =
        m_engine->serverPropertyEngine()->directoryServerOptions();
    if (!options.isDirectoryServerEnabled() || !options.isUserSyncEnabled())
        return;
    m_session =
        new DirectoryServerSession(m_engine, options.adminDn(), options.adminPassword(), this);
    // The session connected its own slot in its constructor, and Qt calls slots in connection
    // order, so it has logged the state or sent the bind before this handler can drop it.
    connect(m_session->client(), &LdapClient::stateChanged, this,
            &DirectoryServerSynchronizer::onDirectoryServerAdminSessionStateChanged);
    // The interval counts from the start of a run, not from its end.
    m_synchronizationTimer->start(
        synchronizationIntervalMillis(options.userSyncIntervalInMillis()));
}

// Can be called from handlers of the client's own signals, so the session is deleted later rather
// than under its caller. The client is disconnected at once to keep its closing states from
// arriving here, and m_session is cleared so the next run can begin. Connections to search results
// stay; restartSynchronization() cuts those itself.
void DirectoryServerSynchronizer::dropSession()
{
    if (m_session.isNull())
        return;
    m_session->client()->disconnect(this);
    m_session->deleteLater();
    m_session = nullptr;
}

void DirectoryServerSynchronizer::onDirectoryServerAdminSessionStateChanged()
{
    if (m_session.isNull())
        return;
    LdapClient *client = m_session->client();
    switch (client->state()) {
    case LdapClientState::Disconnected:
    case LdapClientState::BindFailed:
    case LdapClientState::SocketError:
        // The session has logged the failure; the timer or an options change tries again.
        dropSession();
        break;
    case LdapClientState::Connected:
        break;
    case LdapClientState::Bound: {
        const DirectoryServerOptions options =
            m_engine->serverPropertyEngine()->directoryServerOptions();
        // Matches entries that have the user-name attribute, whatever its value, at or below the
        // base.
        const LdapSearchParameters parameters(
            options.baseDnForUserAuth(), LdapSearchScope::WholeSubtree,
            LdapDerefAliases::DerefAlways, 0, searchTimeLimitSeconds, false,
            QSharedPointer<LdapSearchFilter>(
                new LdapSearchPresentFilter(options.attrNameForUserAuth())),
            DirectoryServerUserSynchronizerUtil::attributesToRequest(m_engine));
        LdapSearchResults *results = client->search(parameters);
        if (results == nullptr) {
            dropSession();
            break;
        }
        connect(results, &LdapSearchResults::stateChanged, this,
                &DirectoryServerSynchronizer::onDirectoryServerUsersSearchResultsStateChanged);
        break;
    }
    }
}

// Works on the sender rather than on m_session, because the session may have been dropped by the
// time a failed search reports. deleteLater() keeps the entries readable until control is back in
// the event loop.
void DirectoryServerSynchronizer::onDirectoryServerUsersSearchResultsStateChanged()
{
    auto *results = qobject_cast<LdapSearchResults *>(sender());
    if (results == nullptr)
        return;
    // The bind is no longer needed; the results go with the session, later. A search that
    // failed with its client has seen the session dropped already.
    if (!m_session.isNull() && m_session->client() == results->client())
        dropSession();
    if (results->state() != LdapRequestState::Done) {
        KELVO_DEBUG() << "Directory Server search failure";
        return;
    }
    // A search the directory cut short (time or size limit, missing base) is no complete list
    // of its users.
    const LdapResult result = results->result();
    // With a partial list, synchronizeUsers() would take the users it lacks for removed ones and
    // suspend them. Result code 3, a time limit, therefore ends the run with no user changed.
    if (result.isNull() || result.code() != LdapResultCode::Success) {
        KELVO_DEBUG().noquote() << "Directory Server search failure, result:" << result.toString();
        return;
    }
    synchronizeUsers(results->entries());
}

// Collects the entries by lower-cased name, syncs each collected user, then suspends flagged users
// whose name was not collected. An empty list is valid here and suspends all flagged users.
void DirectoryServerSynchronizer::synchronizeUsers(const QList<LdapSearchResultEntry> &entries)
{
    const QString userNameAttribute =
        m_engine->serverPropertyEngine()->directoryServerOptions().attrNameForUserAuth();
    QMap<QString, QList<LdapAttribute>> attributesByUserName;
    for (const LdapSearchResultEntry &entry : entries) {
        const QList<LdapAttribute> attributes = entry.attributes();
        const auto nameAttribute =
            std::find_if(attributes.cbegin(), attributes.cend(),
                         [&](const LdapAttribute &a) { return a.type() == userNameAttribute; });
        if (nameAttribute == attributes.cend() || nameAttribute->values().isEmpty())
            continue;
        const QString userName = nameAttribute->values().first().toString().toLower();
        if (userName.isEmpty())
            continue;
        // The first entry wins: for "Dave" followed by "dave" the second is logged and skipped.
        if (attributesByUserName.contains(userName)) {
            qWarning() << "Found duplicate userName records when synchronizing Directory Users, "
                       << " probably you have two or more Directory Users with different letters "
                          "case, "
                       << " Tesmar lower-cases all User names, duplicate userName : " << userName;
            continue;
        }
        attributesByUserName.insert(userName, attributes);
    }

    UserEngine *users = m_engine->userEngine();
    for (auto it = attributesByUserName.cbegin(); it != attributesByUserName.cend(); ++it) {
        // Tells new users from known ones: a new one gets the hash of a random password, since no
        // password is taken from the entry.
        const User local = users->userByName(it.key());
        // An existing user's password hash is written back unchanged.
        const QString passwordHash =
            local.isNull() ? User::calculatePasswordHash(randomPassword()) : local.passwordHash();
        DirectoryServerUserSynchronizerUtil(m_engine, it.key(), passwordHash, it.value()).sync();
    }

    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const User &user : users->allUsers()) {
        if (!user.properties().isUserFromDirectoryServer() ||
            attributesByUserName.contains(user.userName()))
            continue;
        KELVO_INFO() << "Suspending User due to not being in Directory Server, userName: "
                     << user.userName();
        UserProperties properties = user.properties();
        // Clearing the flag takes the user out of later passes, so the suspension is written once.
        properties.setIsUserFromDirectoryServer(false);
        // Id, name, hash, admin right and creation time carry over; status, flag and modification
        // time change.
        users->updateUser(User(user.userId(), user.userName(), user.passwordHash(),
                               UserStatus::Suspended, user.isAdmin(), properties,
                               user.createdUtcMillis(), now));
    }
}
