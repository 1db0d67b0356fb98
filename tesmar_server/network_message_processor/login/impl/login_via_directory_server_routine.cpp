/*
 * Logs a user in against an LDAP directory in stages: bind as the administrator, search for the
 * user's entry, bind as that entry with the given password, obtain a password hash on the thread
 * pool, synchronize the local user and hand over to a local database login. Each stage starts from
 * the outcome of the one before. Failures end in finishWithStatus(), and m_isFinished lets only
 * the first outcome through, so late signals change nothing. The time limit and a change of the
 * directory options also end the routine, as an unavailable directory.
 */
#include "login/impl/login_via_directory_server_routine.h"

#include "client/ldap_client.h"
#include "client/ldap_search_results.h"
#include "directory/directory_server_session.h"
#include "directory/directory_server_user_synchronizer_util.h"
#include "engine.h"
#include "events/server_property_changed_engine_event.h"
#include "logging/log_level_gate.h"
#include "login/impl/login_via_local_database_routine.h"
#include "login/impl/thread_pool_call.h"
#include "records/user.h"
#include "server/tesmar_server.h"
#include "server_properties/server_property_engine.h"
#include "sessions/user_session.h"
#include "users/user_engine.h"
#include "values/ldap_search_equality_match_filter.h"

#include <QDebug>
#include <QTimer>

using client_server_protocol::LoginRequest;
using client_server_protocol::LoginResponse;

namespace network_message_processor_impl {

namespace {

// Sent to the directory with the search; m_timeLimitTimer separately limits the binds, the search
// and the hashing together.
constexpr qint32 searchTimeLimitSeconds = 8;

} // namespace

LoginViaDirectoryServerRoutine::LoginViaDirectoryServerRoutine(const LoginRequest &request,
                                                               TesmarServer *context)
    : QObject(nullptr)
    , m_request(request)
    , m_context(context)
    , m_timeLimitTimer(new QTimer(this))
{
    connect(m_context->engine(), &Engine::engineEvent, this,
            &LoginViaDirectoryServerRoutine::onEngineEvent);
    m_timeLimitTimer->setSingleShot(true);
    connect(m_timeLimitTimer, &QTimer::timeout, this,
            [this] { finishWithStatus(LoginResponseStatus::DirectoryServerUnavailableError); });
}

void LoginViaDirectoryServerRoutine::start()
{
    // The directory may take a bind with an empty password as an unauthenticated bind that
    // proves nothing.
    if (m_request.password().isEmpty()) {
        // This emits done before start() returns, so receivers have to be connected before start()
        // is called.
        finishWithStatus(LoginResponseStatus::DirectoryServerInvalidCredentialsError);
        return;
    }
    // Started before the first session is created, so that the time to connect counts as well.
    m_timeLimitTimer->start(timeLimitMillis);
    const DirectoryServerOptions options =
        m_context->engine()->serverPropertyEngine()->directoryServerOptions();
    // As a child of the routine, the session is deleted with it at the latest.
    m_adminSession = new DirectoryServerSession(m_context->engine(), options.adminDn(),
                                                options.adminPassword(), this);
    connect(m_adminSession->client(), &LdapClient::stateChanged, this,
            &LoginViaDirectoryServerRoutine::onDirectoryServerAdminSessionStateChanged);
}

// Gives text for the log lines: with the attribute uid and the user name alice it is uid=alice.
// The search itself uses a filter object, not this text.
QString LoginViaDirectoryServerRoutine::searchQuery() const
{
    return m_context->engine()
               ->serverPropertyEngine()
               ->directoryServerOptions()
               .attrNameForUserAuth() +
           QLatin1Char('=') + m_request.userName();
}

void LoginViaDirectoryServerRoutine::onDirectoryServerAdminSessionStateChanged()
{
    // A state change may still arrive after the routine has finished or has released this session.
    if (m_isFinished || m_adminSession.isNull())
        return;
    LdapClient *client = m_adminSession->client();
    switch (client->state()) {
    case LdapClientState::Disconnected:
    case LdapClientState::SocketError:
        finishWithStatus(LoginResponseStatus::DirectoryServerUnavailableError);
        break;
    case LdapClientState::BindFailed:
        // This bind uses the stored administrator name and password, so its failure points to the
        // server's options and not to the user's password.
        finishWithStatus(LoginResponseStatus::DirectoryServerMisconfigurationError);
        break;
    // The connection is up but the bind has no result yet; Bound or BindFailed follows.
    case LdapClientState::Connected:
        break;
    case LdapClientState::Bound: {
        const DirectoryServerOptions options =
            m_context->engine()->serverPropertyEngine()->directoryServerOptions();
        LdapSearchResults *results = client->search(LdapSearchParameters(
            options.baseDnForUserAuth(), LdapSearchScope::WholeSubtree,
            LdapDerefAliases::DerefAlways, 0, searchTimeLimitSeconds, false,
            QSharedPointer<LdapSearchFilter>(new LdapSearchEqualityMatchFilter(
                options.attrNameForUserAuth(), ldapStringFromQString(m_request.userName()))),
            DirectoryServerUserSynchronizerUtil::attributesToRequest(m_context->engine())));
        // No request was started, so no results signal would ever come; the routine has to finish
        // here.
        if (results == nullptr) {
            KELVO_DEBUG().noquote()
                << "Directory Server search failure, search query: " << searchQuery();
            finishWithStatus(LoginResponseStatus::DirectoryServerUserSearchError);
            break;
        }
        connect(results, &LdapSearchResults::stateChanged, this,
                &LoginViaDirectoryServerRoutine::onDirectoryServerUserSearchResultsStateChanged);
        break;
    }
    }
}

void LoginViaDirectoryServerRoutine::onDirectoryServerUserSearchResultsStateChanged()
{
    // The results object is not kept in a member, so this slot relies on being called by that
    // object's signal.
    auto *results = qobject_cast<LdapSearchResults *>(sender());
    // While the search is in progress the entries may be partial; a later state change brings the
    // slot back here.
    if (m_isFinished || results == nullptr || results->state() == LdapRequestState::InProgress)
        return;
    // Copied out before the administrator session, and the results with it, is released below.
    const QList<LdapSearchResultEntry> entries = results->entries();
    const LdapResult result = results->result();
    // Done alone is not enough: a search that ended with any code but Success counts as
    // incomplete, even when it brought entries.
    const bool isComplete = results->state() == LdapRequestState::Done && !result.isNull() &&
                            result.code() == LdapResultCode::Success;
    // The administrator connection has done its work; the results go with it.
    if (!m_adminSession.isNull()) {
        // Disconnected first, so that the closing of this connection is not taken for an
        // unavailable directory.
        m_adminSession->client()->disconnect(this);
        m_adminSession->deleteLater();
        m_adminSession = nullptr;
    }
    // A search the directory cut short (time limit, missing base) says nothing about the name.
    if (!isComplete) {
        KELVO_DEBUG().noquote() << "Directory Server search failure, search query: "
                                << searchQuery();
        finishWithStatus(LoginResponseStatus::DirectoryServerUserSearchError);
        return;
    }
    // Only after a complete search does an empty result mean that the name does not exist.
    if (entries.isEmpty()) {
        KELVO_DEBUG().noquote() << "Directory Server search empty, search query: " << searchQuery();
        finishWithStatus(LoginResponseStatus::NoSuchUserError);
        return;
    }
    // With two entries there is no telling which of them the password belongs to, so neither is
    // tried.
    if (entries.size() > 1) {
        KELVO_DEBUG().noquote() << "Directory Server search found duplicates, search query: "
                                << searchQuery();
        finishWithStatus(LoginResponseStatus::DirectoryServerDuplicateUsersError);
        return;
    }
    // The second bind takes the name of the entry found and the password from the request; its
    // success is the proof of the password.
    m_userSession = new DirectoryServerSession(m_context->engine(), entries.first().objectName(),
                                               m_request.password(), this);
    connect(m_userSession->client(), &LdapClient::stateChanged, this,
            &LoginViaDirectoryServerRoutine::onDirectoryServerUserSessionStateChanged);
    // Kept with the session for the synchronization after the bind, which then needs no second
    // search.
    m_userSession->setUserAttributes(entries.first().attributes());
}

void LoginViaDirectoryServerRoutine::onDirectoryServerUserSessionStateChanged()
{
    if (m_isFinished || m_userSession.isNull())
        return;
    switch (m_userSession->client()->state()) {
    case LdapClientState::Disconnected:
    case LdapClientState::SocketError:
        finishWithStatus(LoginResponseStatus::DirectoryServerUnavailableError);
        break;
    case LdapClientState::BindFailed:
        // Unlike the administrator's bind, this one fails because of what the user sent.
        finishWithStatus(LoginResponseStatus::DirectoryServerInvalidCredentialsError);
        break;
    case LdapClientState::Connected:
        break;
    case LdapClientState::Bound: {
        // The connection has served its purpose, and losing it during the hashing must not fail
        // the login. The session object stays, because its attributes are still needed.
        m_userSession->client()->disconnect(this);
        // The hash is salted: a stored hash that matches the password is kept, so that an
        // unchanged entry leaves the local user unchanged.
        const User stored =
            m_context->engine()->userEngine()->userByName(m_request.userName().toLower());
        // The work on the pool captures copies of the password and the stored hash, not the
        // routine, so it touches no member from another thread.
        callOnThreadPool<QString>(
            this,
            [password = m_request.password(), storedHash = stored.passwordHash()] {
                // An empty stored hash skips the check and leads to a new hash.
                return !storedHash.isEmpty() && User::checkPassword(password, storedHash)
                           ? storedHash
                           : User::calculatePasswordHash(password);
            },
            [this](const QString &passwordHash) { synchronizeUserAndLogInLocally(passwordHash); });
        break;
    }
    }
}

void LoginViaDirectoryServerRoutine::synchronizeUserAndLogInLocally(const QString &passwordHash)
{
    // The time limit or an options change may have finished the routine while the hash was being
    // calculated.
    if (m_isFinished || m_userSession.isNull())
        return;
    const QString userName = m_request.userName().toLower();
    const bool isSynchronized =
        DirectoryServerUserSynchronizerUtil(m_context->engine(), userName, passwordHash,
                                            m_userSession->userAttributes())
            .sync();
    if (!isSynchronized) {
        finishWithStatus(LoginResponseStatus::DirectoryServerUnsupportedUserNameError);
        return;
    }
    // From here on the answer comes from the local routine alone, so the timer and the engine
    // events must no longer finish this one. The flag is set without emitting done, which follows
    // when the local routine answers.
    stop();
    m_isFinished = true;
    // Takes the lower-case name under which the user was just synchronized, and the original
    // request id, so that the answer still matches the client's request.
    auto *localRoutine = new LoginViaLocalDatabaseRoutine(
        LoginRequest(m_request.requestId(), userName, m_request.password(), m_request.clientType(),
                     m_request.clientDeviceToken(),
                     m_request.isClientSignedByProductionCertificate()),
        m_context);
    // The local routine may answer later: this routine stays until it has passed the answer on.
    connect(localRoutine, &LoginViaLocalDatabaseRoutine::done, this,
            [this](const LoginResponse &response, UserSession *session) {
                // Only schedules the deletion, so the routine still exists while done is emitted.
                deleteLater();
                emit done(response, session);
            });
    // The directory's bind proved the password, and the thread pool matched it to this hash.
    localRoutine->startWithCheckedPasswordHashAndDeleteLater(passwordHash);
}

void LoginViaDirectoryServerRoutine::onEngineEvent(const EngineEvent &engineEvent)
{
    // The cast below is valid only for this event type.
    if (engineEvent.type() != EngineEventType::ServerPropertyChanged)
        return;
    const auto &changed = static_cast<const ServerPropertyChangedEngineEvent &>(engineEvent);
    if (changed.serverProperty().type() == ServerPropertyType::DirectoryServerOptions)
        finishWithStatus(LoginResponseStatus::DirectoryServerUnavailableError);
}

// Cuts off whatever could call back into the routine: the timer, the engine and both directory
// clients. The sessions themselves remain until they are deleted.
void LoginViaDirectoryServerRoutine::stop()
{
    m_timeLimitTimer->stop();
    disconnect(m_context->engine(), nullptr, this, nullptr);
    for (DirectoryServerSession *session : {m_adminSession.data(), m_userSession.data()}) {
        // Null before the session is created and, for the administrator session, after its
        // release.
        if (session == nullptr)
            continue;
        session->client()->disconnect(this);
        // Search results signal this routine directly, so disconnecting the client alone would not
        // silence them.
        for (QObject *child : session->client()->children())
            child->disconnect(this);
    }
}

void LoginViaDirectoryServerRoutine::finishWithStatus(LoginResponseStatus status)
{
    // The first outcome wins: when the time limit has already answered, a later bind failure is
    // dropped here.
    if (m_isFinished)
        return;
    // Set before done is emitted, so that a receiver that causes another finish cannot bring about
    // a second answer.
    m_isFinished = true;
    stop();
    deleteLater();
    // A failed login is reported with a null session, under the id of the original request.
    emit done(LoginResponse(m_request.requestId(), status, QByteArray(), -1,
                            m_context->config().isCloudModeEnabled()),
              nullptr);
}

} // namespace network_message_processor_impl
