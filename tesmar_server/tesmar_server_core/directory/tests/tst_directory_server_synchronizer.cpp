/*
 * Runs the synchronizer on a test engine against a real directory server and checks users,
 * pictures, events, log lines and timer state. A usual test adds a new unit of three people,
 * stores options pointing at it, creates the synchronizer and waits. Runs need the event loop, so
 * progress is seen through waitUntil(), and the end of a run is the moment its session object is
 * gone. firstRun() bundles these steps and empties the event list, so that later checks see just
 * what the test itself causes.
 */
#include "directory/directory_server_session.h"
#include "directory/directory_server_synchronizer.h"
#include "directory/tests/directory_test_directory.h"
#include "engine.h"
#include "engine_test_support.h"
#include "events/engine_event_type.h"
#include "log_capture.h"
#include "server_properties/server_property_engine.h"
#include "tests/in_process_server.h"
#include "timers/green_timer.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

#include <QtTest>

#include <cstdio>
#include <limits>

using directory_test::fieldMapping;
using directory_test::OptionsDraft;
using directory_test::personLdif;
using test_support::LogCapture;
using test_support::SlapdServer;
using test_support::waitUntil;

namespace {

const QString wrongAdminPassword = QStringLiteral("wrong-admin-secret-J3t8");

// Bytes follow (i * 13 + 7) mod 256: 7, 20, 33, and 11 at index 20. As 13 is odd, all 256 values
// occur, zero included, which shows that pictures are handled as raw bytes.
QByteArray photoBytes()
{
    QByteArray photo(3000, Qt::Uninitialized);
    for (int i = 0; i < photo.size(); ++i)
        photo[i] = char((i * 13 + 7) & 0xFF);
    return photo;
}

SlapdServer::Options directoryOptions()
{
    SlapdServer::Options options;
    // Needed for the errObject entry that searchEnd() adds to cut a search short.
    options.errorEntries = true;
    return options;
}

QList<int> eventTypes(const QList<engine_test::RecordedEvent> &events)
{
    QList<int> types;
    for (const engine_test::RecordedEvent &event : events)
        types.append(event.type);
    return types;
}

} // namespace

// The directory lives as long as the class, the engine and synchronizer for one test. Units are
// not removed between tests, so tests work under a base of their own.
class TestDirectoryServerSynchronizer : public QObject
{
    Q_OBJECT

private:
    SlapdServer m_directory{directoryOptions()};
    // Makes unit names unique across tests: people1, people2 and so on.
    int m_unitCount = 0;
    std::unique_ptr<engine_test::TestEngine> m_engine;
    // Points at the engine, so it has to go first; cleanup() and the declaration order both see to
    // that.
    std::unique_ptr<DirectoryServerSynchronizer> m_synchronizer;

    Engine *engine() const { return m_engine->engine(); }
    UserEngine *users() const { return engine()->userEngine(); }

    // A new organisational unit holding Alice, BOB and carol.
    QString addPeople()
    {
        const QString baseDn =
            QStringLiteral("ou=people%1,%2").arg(++m_unitCount).arg(m_directory.suffix());
        // Names mix upper and lower case to exercise the lower-casing. Alice has two phone numbers
        // and a date in generalized time, BOB has few attributes, and carol has a picture, whose
        // double colon marks base64 in LDIF.
        const QString ldif =
            directory_test::organizationalUnitLdif(baseDn) +
            personLdif(baseDn, QStringLiteral("uid=Alice"), QStringLiteral("Alice"),
                       QStringLiteral("Able"),
                       QStringLiteral("givenName: Alice\nmail: alice@example.org\n"
                                      "telephoneNumber: +1 555 0100\n"
                                      "telephoneNumber: +1 555 0101\n"
                                      "description: 19850412083000Z\n")) +
            personLdif(baseDn, QStringLiteral("uid=BOB"), QStringLiteral("BOB"),
                       QStringLiteral("Baker"), QStringLiteral("mail: bob@example.org\n")) +
            personLdif(baseDn, QStringLiteral("uid=carol"), QStringLiteral("carol"),
                       QStringLiteral("Clark"),
                       QStringLiteral("jpegPhoto:: %1\n")
                           .arg(QString::fromLatin1(photoBytes().toBase64())));
        if (!m_directory.addLdif(ldif))
            return QString();
        return baseDn;
    }

    OptionsDraft draftFor(const QString &baseDn) const
    {
        OptionsDraft draft = directory_test::draftFor(m_directory, baseDn);
        // Keys not listed, such as the title, stay unmapped. The birth date is read from
        // description.
        draft.mapping =
            fieldMapping({{UserPropertyKey::FirstName, QStringLiteral("givenName")},
                          {UserPropertyKey::LastName, QStringLiteral("sn")},
                          {UserPropertyKey::DateOfBirth, QStringLiteral("description")},
                          {UserPropertyKey::PhoneNumbers, QStringLiteral("telephoneNumber")},
                          {UserPropertyKey::EmailAddresses, QStringLiteral("mail")},
                          {UserPropertyKey::UserAvatar, QStringLiteral("jpegPhoto")}});
        return draft;
    }

    // Raises a property-changed event, so an existing synchronizer drops its run and, if enabled,
    // starts another before this returns.
    void setOptions(const OptionsDraft &draft)
    {
        engine()->serverPropertyEngine()->setDirectoryServerOptions(draft.options());
    }

    void createSynchronizer()
    {
        m_synchronizer = std::make_unique<DirectoryServerSynchronizer>(engine(), nullptr);
    }

    // Finds the session as a child of the synchronizer. One already dropped is still found until
    // the event loop deletes it.
    DirectoryServerSession *session() const
    {
        return m_synchronizer->findChild<DirectoryServerSession *>();
    }

    // Waits for the run in progress to end, its session gone.
    bool waitForRunEnd() const
    {
        // Also true when no run has begun, so callers first start a run or wait for a sign of one.
        return waitUntil([this] { return session() == nullptr; });
    }

    bool runOnce()
    {
        // Opens the session before returning when synchronisation is enabled, so the wait below
        // can't end before the run has begun.
        m_synchronizer->restartSynchronization();
        return waitForRunEnd();
    }

    // The synchronisation timer, once the first-run timer has gone.
    GreenTimer *synchronizationTimer() const
    {
        GreenTimer *timer = nullptr;
        // While the first-run timer lives there are two timers and no telling which is which; one
        // left means it has fired and been deleted. Null when the wait gives up.
        waitUntil([&] {
            const QList<GreenTimer *> timers = m_synchronizer->findChildren<GreenTimer *>();
            timer = timers.size() == 1 ? timers.first() : nullptr;
            return timer != nullptr;
        });
        return timer;
    }

    // Synchronised once from a new unit of three people.
    QString firstRun()
    {
        const QString baseDn = addPeople();
        if (baseDn.isEmpty())
            return QString();
        // Options first: the synchronizer does not exist yet, so they cause no extra run.
        setOptions(draftFor(baseDn));
        createSynchronizer();
        // Three users show that the entries were processed; waiting for the session to go as well
        // leaves no run open.
        if (!waitUntil([this] { return users()->allUsers().size() == 3; }) || !waitForRunEnd())
            return QString();
        m_engine->takeEvents();
        return baseDn;
    }

    // How the next search ends.
    enum class SearchEnd { TimeLimit, Disconnect, MissingBase, NoUserEntry };

    // Prepares the next search without waiting for it. All cases but TimeLimit store new options,
    // which starts a run at once; the runOnce() that follows replaces it before its search is
    // sent.
    void searchEnd(SearchEnd end, const QString &baseDn)
    {
        OptionsDraft draft = draftFor(baseDn);
        switch (end) {
        case SearchEnd::TimeLimit:
            // Reached by the search after at most some of the people.
            QVERIFY(m_directory.addLdif(QStringLiteral("dn: cn=stop1,%1\nobjectClass: errObject\n"
                                                       "objectClass: uidObject\ncn: stop1\n"
                                                       "uid: stop1\nerrCode: 3\nerrOp: search\n")
                                            .arg(baseDn)));
            return;
        case SearchEnd::Disconnect:
            draft.baseDn = m_directory.disconnectingSearchBase();
            break;
        case SearchEnd::MissingBase:
            draft.baseDn = QStringLiteral("ou=gone,") + baseDn;
            break;
        // None of the added people has this attribute, so the search succeeds with nothing in it.
        case SearchEnd::NoUserEntry:
            draft.userNameAttribute = QStringLiteral("employeeNumber");
            break;
        }
        setOptions(draft);
    }

private slots:
    void initTestCase() { QVERIFY2(m_directory.start(), qPrintable(m_directory.errorString())); }

    void init() { m_engine = std::make_unique<engine_test::TestEngine>(); }

    void cleanup()
    {
        m_synchronizer.reset();
        m_engine.reset();
    }

    void createsDirectoryUsersAtStart()
    {
        const QString baseDn = addPeople();
        QVERIFY(!baseDn.isEmpty());
        // Has a fixed modification time of 1000, so a write to this user by the run would show.
        const User local(users()->generateUserId(), QStringLiteral("localuser"),
                         QStringLiteral("local-hash"), UserStatus::Active, false, UserProperties(),
                         1000, 1000);
        users()->createUser(local);
        setOptions(draftFor(baseDn));
        LogCapture log;

        createSynchronizer();
        // The first run waits for the event loop, which has not run since construction.
        QVERIFY(session() == nullptr);
        QVERIFY(waitUntil([this] { return users()->allUsers().size() == 4; }));
        QVERIFY(waitForRunEnd());

        // Three different hashes show that the new users don't share one.
        QSet<QString> passwordHashes;
        for (const QString name : {"alice", "bob", "carol"}) {
            const User user = users()->userByName(name);
            QVERIFY2(!user.isNull(), qPrintable(name));
            QVERIFY(user.properties().isUserFromDirectoryServer());
            QCOMPARE(user.status(), UserStatus::Active);
            QVERIFY(!user.isAdmin());
            QVERIFY(!user.passwordHash().isEmpty());
            passwordHashes.insert(user.passwordHash());
        }
        QCOMPARE(passwordHashes.size(), 3);
        const UserProperties alice = users()->userByName(QStringLiteral("alice")).properties();
        QCOMPARE(alice.firstName(), QStringLiteral("Alice"));
        QCOMPARE(alice.lastName(), QStringLiteral("Able"));
        // The date was sent as 19850412083000Z, of which the first eight digits count.
        QCOMPARE(alice.dateOfBirth(), QDate(1985, 4, 12));
        QCOMPARE(alice.phoneNumbers(), QStringList({"+1 555 0100", "+1 555 0101"}));
        QCOMPARE(alice.emailAddresses(), QStringList{QStringLiteral("alice@example.org")});
        const qint64 carolId = users()->userByName(QStringLiteral("carol")).userId();
        QCOMPARE(engine()->userPictureEngine()->userPictureByUserId(carolId).imageData(),
                 photoBytes());
        const User localAfter = users()->userByName(QStringLiteral("localuser"));
        // Not flagged as a directory user, so the suspension pass leaves it alone although no
        // entry bears its name.
        QCOMPARE(localAfter.status(), UserStatus::Active);
        QCOMPARE(localAfter.lastModifiedUtcMillis(), 1000);
        QVERIFY(!log.contains(m_directory.rootPassword()));

        // Unchanged directory data writes nothing.
        m_engine->takeEvents();
        // User and picture are compared with the stored ones before writing, so a second run
        // raises no event.
        QVERIFY(runOnce());
        QCOMPARE(eventTypes(m_engine->takeEvents()), QList<int>());
    }

    void entriesDifferingInCaseGiveOneUser()
    {
        // cn names the entries here: uid ignores letter case in a directory, so two DNs differing
        // in that way alone would be the same entry.
        const QString baseDn = QStringLiteral("ou=twins,%1").arg(m_directory.suffix());
        QVERIFY2(m_directory.addLdif(directory_test::organizationalUnitLdif(baseDn) +
                                     personLdif(baseDn, QStringLiteral("cn=Dave First"),
                                                QStringLiteral("Dave"), QStringLiteral("First")) +
                                     personLdif(baseDn, QStringLiteral("cn=Dave Second"),
                                                QStringLiteral("dave"), QStringLiteral("Second"))),
                 qPrintable(m_directory.errorString()));
        // The first entry received wins, and the directory decides the order, so the expected last
        // name is asked for rather than assumed.
        const QStringList lastNames =
            directory_test::valuesInDirectoryOrder(m_directory, baseDn, QStringLiteral("sn"));
        QCOMPARE(lastNames.size(), 2);
        setOptions(draftFor(baseDn));
        LogCapture log;

        // The synchronizer's own first run: a run asked for beside it could end first, and the
        // first run would then log the duplicate again.
        createSynchronizer();
        QVERIFY(waitUntil([this] { return !users()->allUsers().isEmpty(); }));
        QVERIFY(waitForRunEnd());

        QCOMPARE(users()->allUsers().size(), 1);
        const User dave = users()->userByName(QStringLiteral("dave"));
        QCOMPARE(dave.properties().lastName(), lastNames.first());
        // Only the synchronizer's own warnings count; others (seen once on a loaded machine)
        // are shown in the output.
        QStringList warnings = log.texts(QtWarningMsg);
        for (const QString &text : std::as_const(warnings)) {
            if (!text.startsWith("Found duplicate"))
                std::fprintf(stderr, "other warning: %s\n", qPrintable(text));
        }
        warnings.removeIf([](const QString &text) { return !text.startsWith("Found duplicate"); });
        // The runs of spaces come from QDebug, which adds one between items that already end or
        // begin with one: "Users, " and " probably" end up three spaces apart.
        QCOMPARE(warnings,
                 QStringList(QStringLiteral(
                     "Found duplicate userName records when synchronizing Directory Users,   "
                     "probably you have two or more Directory Users with different letters case, "
                     "  Tesmar lower-cases all User names, duplicate userName :  \"dave\"")));
    }

    void removedEntryIsSuspendedAtNextRun()
    {
        const QString baseDn = firstRun();
        QVERIFY(!baseDn.isEmpty());
        // Kept from before the run to compare hash and creation time.
        const User bob = users()->userByName(QStringLiteral("bob"));
        QVERIFY(m_directory.modifyLdif(
            QStringLiteral("dn: uid=BOB,%1\nchangetype: delete\n").arg(baseDn)));
        LogCapture log;

        QVERIFY(runOnce());

        // One event: alice and carol are unchanged and not written.
        QCOMPARE(eventTypes(m_engine->takeEvents()), QList<int>{EngineEventType::UserUpdated});
        const User suspended = users()->userByName(QStringLiteral("bob"));
        QCOMPARE(suspended.status(), UserStatus::Suspended);
        QVERIFY(!suspended.properties().isUserFromDirectoryServer());
        QCOMPARE(suspended.passwordHash(), bob.passwordHash());
        QCOMPARE(suspended.properties().lastName(), QStringLiteral("Baker"));
        QCOMPARE(suspended.createdUtcMillis(), bob.createdUtcMillis());
        QVERIFY(log.texts(QtInfoMsg).contains(QStringLiteral(
            "Suspending User due to not being in Directory Server, userName:  \"bob\"")));

        // Back in the directory: updated from it, but neither active nor flagged again.
        QVERIFY(m_directory.addLdif(personLdif(baseDn, QStringLiteral("uid=BOB"),
                                               QStringLiteral("BOB"), QStringLiteral("Brown"))));
        // The returning entry finds the suspended user, whose status and cleared flag are carried
        // over while the last name is taken from the entry.
        QVERIFY(runOnce());
        const User returned = users()->userByName(QStringLiteral("bob"));
        QCOMPARE(returned.properties().lastName(), QStringLiteral("Brown"));
        QCOMPARE(returned.status(), UserStatus::Suspended);
        QVERIFY(!returned.properties().isUserFromDirectoryServer());
        QCOMPARE(eventTypes(m_engine->takeEvents()), QList<int>{EngineEventType::UserUpdated});
    }

    // The first three rows end without a full list and must leave all users as they are; the last
    // succeeds with an empty list and must suspend all three. The enum goes through an int column,
    // so it needs no metatype.
    void searchResultDecidesSuspension_data()
    {
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("suspended");
        QTest::addColumn<QString>("logged");
        // "%1" stands for the base DN.
        QTest::newRow("ended by the directory's time limit")
            << int(SearchEnd::TimeLimit) << 0
            << QStringLiteral("Directory Server search failure, result: m_code="
                              "TimeLimitExceeded (3), m_dn=, m_diagnosticMessage=");
        // The request does not reach Done, so the log line has no result part.
        QTest::newRow("connection lost during the search")
            << int(SearchEnd::Disconnect) << 0 << QStringLiteral("Directory Server search failure");
        QTest::newRow("base that does not exist")
            << int(SearchEnd::MissingBase) << 0
            << QStringLiteral("Directory Server search failure, result: m_code=NoSuchObject (32), "
                              "m_dn=%1, m_diagnosticMessage=");
        QTest::newRow("success without a user entry")
            << int(SearchEnd::NoUserEntry) << 3
            << QStringLiteral("Suspending User due to not being in Directory Server, userName:  "
                              "\"carol\"");
    }

    void searchResultDecidesSuspension()
    {
        QFETCH(int, end);
        QFETCH(int, suspended);
        QFETCH(QString, logged);
        const QString baseDn = firstRun();
        QVERIFY(!baseDn.isEmpty());
        // A change that a complete search would bring; the directory sends this entry first.
        QVERIFY(m_directory.modifyLdif(
            QStringLiteral("dn: uid=BOB,%1\nchangetype: modify\nreplace: sn\nsn: Brown\n")
                .arg(baseDn)));
        LogCapture log;

        // Arranged after firstRun(), so that three directory users exist that could be suspended.
        searchEnd(SearchEnd(end), baseDn);
        QVERIFY(runOnce());

        int suspendedCount = 0;
        for (const User &user : users()->allUsers()) {
            if (user.status() == UserStatus::Suspended)
                ++suspendedCount;
        }
        QCOMPARE(suspendedCount, suspended);
        QCOMPARE(users()->allUsers().size(), 3);
        // Unchanged in all rows: failed runs discard what they received, and the last row received
        // no entry for bob.
        QCOMPARE(users()->userByName(QStringLiteral("bob")).properties().lastName(),
                 QStringLiteral("Baker"));
        logged.replace(QLatin1String("%1"), baseDn);
        QVERIFY2(log.texts().contains(logged), qPrintable(log.texts().join(QLatin1Char('\n'))));
    }

    void bindFailureChangesNothing()
    {
        const QString baseDn = addPeople();
        QVERIFY(!baseDn.isEmpty());
        OptionsDraft draft = draftFor(baseDn);
        draft.adminPassword = wrongAdminPassword;
        setOptions(draft);
        LogCapture log;

        createSynchronizer();
        // The session appears with the first run. Without this wait, waitForRunEnd() would pass
        // before anything had begun.
        QVERIFY(waitUntil([this] { return session() != nullptr; }));
        QVERIFY(waitForRunEnd());

        QCOMPARE(users()->allUsers().size(), 0);
        QVERIFY(log.texts(QtWarningMsg)
                    .contains(QStringLiteral("Directory Server binding failure, DN:  \"%1\"")
                                  .arg(m_directory.rootDn())));
        QVERIFY(!log.contains(wrongAdminPassword));
        // The next attempt waits for the timer.
        QVERIFY(synchronizationTimer()->isActive());
    }

    void timerIntervalIsBounded_data()
    {
        QTest::addColumn<qint64>("configured");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("below the minimum") << qint64(1000) << qint64(30000);
        QTest::newRow("negative") << qint64(-1) << qint64(30000);
        QTest::newRow("the minimum") << qint64(30000) << qint64(30000);
        QTest::newRow("an hour") << qint64(3600000) << qint64(3600000);
        QTest::newRow("the 32-bit maximum") << qint64(std::numeric_limits<qint32>::max())
                                            << qint64(std::numeric_limits<qint32>::max());
        // Cut to 32 bits this would be 5, so the row shows that the value is clamped before it is
        // narrowed.
        QTest::newRow("beyond 32 bits")
            << (qint64(1) << 33) + 5 << qint64(std::numeric_limits<qint32>::max());
    }

    void timerIntervalIsBounded()
    {
        QFETCH(qint64, configured);
        QFETCH(qint64, expected);
        // No such unit is added. The interval is set when a run starts, so the search outcome has
        // no bearing on it.
        OptionsDraft draft = draftFor(QStringLiteral("ou=nobody,") + m_directory.suffix());
        draft.intervalMillis = configured;
        setOptions(draft);

        createSynchronizer();
        // Waiting for the first-run timer to go also means that the first run has armed this one.
        GreenTimer *timer = synchronizationTimer();

        QVERIFY(timer != nullptr);
        QVERIFY(timer->isActive());
        QVERIFY(timer->isSingleShot());
        QCOMPARE(timer->interval(), expected);
    }

    void disablingStopsTheRunAndEnablingStartsOne()
    {
        const QString baseDn = addPeople();
        QVERIFY(!baseDn.isEmpty());
        OptionsDraft draft = draftFor(baseDn);
        setOptions(draft);
        createSynchronizer();
        // Starts a run directly, so that a session exists to be stopped without waiting for the
        // event loop.
        m_synchronizer->restartSynchronization();
        // Turns null when the object is deleted, which tells this session from a later one.
        QPointer<DirectoryServerSession> running = session();
        QVERIFY(!running.isNull());

        draft.isUserSyncEnabled = false;
        // The event reaches the synchronizer inside this call: the session is dropped and the
        // timer stopped. The first-run timer may still fire, but with synchronisation off it
        // starts nothing.
        setOptions(draft);

        QVERIFY(waitUntil([&] { return running.isNull(); }));
        GreenTimer *timer = synchronizationTimer();
        QVERIFY(timer != nullptr);
        QVERIFY(!timer->isActive());
        QVERIFY(session() == nullptr);
        QCOMPARE(users()->allUsers().size(), 0);

        draft.isUserSyncEnabled = true;
        setOptions(draft);
        // Checked without a wait, as the event handler opens the session inside setOptions().
        QVERIFY(session() != nullptr);
        QVERIFY(timer->isActive());
        QVERIFY(waitUntil([this] { return users()->allUsers().size() == 3; }));
    }

    void otherOptionsDoNotRestart()
    {
        QVERIFY(!firstRun().isEmpty());
        GreenTimer *timer = synchronizationTimer();
        QVERIFY(timer != nullptr);

        // Both raise the same event type as a directory change; the property type inside the event
        // tells them apart.
        engine()->serverPropertyEngine()->setPushNotificationOptions(PushNotificationOptions());
        engine()->serverPropertyEngine()->setSmtpServerOptions(SmtpServerOptions());

        QCOMPARE(eventTypes(m_engine->takeEvents()),
                 QList<int>({EngineEventType::ServerPropertyChanged,
                             EngineEventType::ServerPropertyChanged}));
        QVERIFY(session() == nullptr);
        // Still armed from firstRun(), so the next run was not cancelled either.
        QVERIFY(timer->isActive());
    }

    void serverContextSynchronises()
    {
        const QString baseDn = addPeople();
        QVERIFY(!baseDn.isEmpty());
        // Brings its own engine and synchronizer, so those of this class play no part here.
        InProcessServer server;
        Engine *serverEngine = server.testEngine().engine();
        QCOMPARE(server.server().findChildren<DirectoryServerSynchronizer *>().size(), 1);

        // The synchronizer is already there, so storing the options is enough to start the import.
        serverEngine->serverPropertyEngine()->setDirectoryServerOptions(draftFor(baseDn).options());

        QVERIFY(waitUntil([&] { return serverEngine->userEngine()->allUsers().size() == 3; }));
        QVERIFY(serverEngine->userEngine()
                    ->userByName(QStringLiteral("bob"))
                    .properties()
                    .isUserFromDirectoryServer());
    }
};

QTEST_GUILESS_MAIN(TestDirectoryServerSynchronizer)
#include "tst_directory_server_synchronizer.moc"
