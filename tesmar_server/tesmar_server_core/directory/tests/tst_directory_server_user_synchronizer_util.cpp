#include "directory/directory_server_user_synchronizer_util.h"
#include "directory/tests/directory_test_options.h"
#include "engine.h"
#include "engine_test_support.h"
#include "events/engine_event_type.h"
#include "log_capture.h"
#include "server_properties/server_property_engine.h"
#include "users/user_engine.h"
#include "users/user_picture_engine.h"

#include <QtTest>

using directory_test::fieldMapping;
using test_support::LogCapture;

Q_DECLARE_METATYPE(QList<QByteArray>)

namespace {

using Values = QList<QByteArray>;

LdapAttribute attribute(const QString &name, const Values &values)
{
    QList<LdapValue> ldapValues;
    for (const QByteArray &value : values)
        ldapValues.append(LdapValue(value));
    return LdapAttribute(name, ldapValues);
}

// Every property filled, so that a cleared one shows.
UserProperties filledProperties()
{
    UserProperties properties;
    properties.setTitle(QStringLiteral("old title"));
    properties.setFirstName(QStringLiteral("old first"));
    properties.setMiddleName(QStringLiteral("old middle"));
    properties.setLastName(QStringLiteral("old last"));
    properties.setNickname(QStringLiteral("old nick"));
    properties.setDateOfBirth(QDate(1970, 1, 2));
    properties.setJobTitle(QStringLiteral("old job"));
    properties.setJobDepartment(QStringLiteral("old department"));
    properties.setJobDescription(QStringLiteral("old description"));
    properties.setPhoneNumbers({QStringLiteral("old phone")});
    properties.setEmailAddresses({QStringLiteral("old@example.org"), QStringLiteral("x@y.z")});
    properties.setSocialProfileUrls({QStringLiteral("old url")});
    properties.setPostalAddresses({QStringLiteral("old address")});
    return properties;
}

QVariant propertyOf(const UserProperties &properties, UserPropertyKey key)
{
    switch (key.value()) {
    case UserPropertyKey::Title:
        return properties.title();
    case UserPropertyKey::FirstName:
        return properties.firstName();
    case UserPropertyKey::MiddleName:
        return properties.middleName();
    case UserPropertyKey::LastName:
        return properties.lastName();
    case UserPropertyKey::Nickname:
        return properties.nickname();
    case UserPropertyKey::DateOfBirth:
        return properties.dateOfBirth();
    case UserPropertyKey::JobTitle:
        return properties.jobTitle();
    case UserPropertyKey::JobDepartment:
        return properties.jobDepartment();
    case UserPropertyKey::JobDescription:
        return properties.jobDescription();
    case UserPropertyKey::PhoneNumbers:
        return properties.phoneNumbers();
    case UserPropertyKey::EmailAddresses:
        return properties.emailAddresses();
    case UserPropertyKey::SocialProfileUrls:
        return properties.socialProfileUrls();
    case UserPropertyKey::PostalAddresses:
        return properties.postalAddresses();
    default:
        return QVariant();
    }
}

} // namespace

class TestDirectoryServerUserSynchronizerUtil : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<engine_test::TestEngine> m_engine;

    Engine *engine() const { return m_engine->engine(); }
    UserEngine *users() const { return engine()->userEngine(); }

    void setMapping(const DirectoryFieldMapping &mapping)
    {
        directory_test::OptionsDraft draft;
        draft.mapping = mapping;
        engine()->serverPropertyEngine()->setDirectoryServerOptions(draft.options());
    }

    User addLocalUser(const QString &userName, const UserProperties &properties,
                      UserStatus status = UserStatus::Active, bool isAdmin = false)
    {
        const User user(users()->generateUserId(), userName, QStringLiteral("local-hash"), status,
                        isAdmin, properties, 1000, 2000);
        users()->createUser(user);
        return user;
    }

    QList<int> takeEventTypes()
    {
        QList<int> types;
        for (const engine_test::RecordedEvent &event : m_engine->takeEvents())
            types.append(event.type);
        return types;
    }

private slots:
    void init() { m_engine = std::make_unique<engine_test::TestEngine>(); }
    void cleanup() { m_engine.reset(); }

    void mapsAttributeOntoProperty_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Values>("values");
        QTest::addColumn<QVariant>("expected");

        const auto row = [](const char *name, UserPropertyKey key, const Values &values,
                            const QVariant &expected) {
            QTest::newRow(name) << int(key.value()) << values << expected;
        };
        row("title", UserPropertyKey::Title, {"Dr.", "Prof."}, QStringLiteral("Dr."));
        row("first name in UTF-8", UserPropertyKey::FirstName, {"Zo\xc3\xab"},
            QStringLiteral("Zo\u00eb"));
        row("middle name", UserPropertyKey::MiddleName, {"Q"}, QStringLiteral("Q"));
        row("last name", UserPropertyKey::LastName, {"Able"}, QStringLiteral("Able"));
        row("nickname", UserPropertyKey::Nickname, {"Al"}, QStringLiteral("Al"));
        row("job title", UserPropertyKey::JobTitle, {"Engineer"}, QStringLiteral("Engineer"));
        row("job department", UserPropertyKey::JobDepartment, {"R&D"}, QStringLiteral("R&D"));
        row("job description", UserPropertyKey::JobDescription, {"Builds"},
            QStringLiteral("Builds"));
        row("text attribute missing clears", UserPropertyKey::LastName, {}, QString());
        row("phone numbers, all in order", UserPropertyKey::PhoneNumbers, {"+1 555", "+2 666"},
            QStringList{QStringLiteral("+1 555"), QStringLiteral("+2 666")});
        row("social profile urls", UserPropertyKey::SocialProfileUrls, {"https://a.example"},
            QStringList{QStringLiteral("https://a.example")});
        row("postal addresses", UserPropertyKey::PostalAddresses, {"Main St 1", "Side St 2"},
            QStringList{QStringLiteral("Main St 1"), QStringLiteral("Side St 2")});
        row("list attribute missing clears", UserPropertyKey::PhoneNumbers, {}, QStringList());
        row("e-mail: the first value only", UserPropertyKey::EmailAddresses,
            {"a@example.org", "b@example.org"}, QStringList{QStringLiteral("a@example.org")});
        row("e-mail missing: one empty address", UserPropertyKey::EmailAddresses, {},
            QStringList{QString()});
        row("date of birth in ISO 8601", UserPropertyKey::DateOfBirth, {"1985-04-12"},
            QDate(1985, 4, 12));
        row("date of birth in RFC 2822", UserPropertyKey::DateOfBirth,
            {"Fri, 12 Apr 1985 08:30:00 +0000"}, QDate(1985, 4, 12));
        row("date of birth in generalized time", UserPropertyKey::DateOfBirth, {"19850412083000Z"},
            QDate(1985, 4, 12));
        row("date of birth unreadable", UserPropertyKey::DateOfBirth, {"next spring"}, QDate());
        row("date of birth missing", UserPropertyKey::DateOfBirth, {}, QDate());
    }

    void mapsAttributeOntoProperty()
    {
        QFETCH(int, key);
        QFETCH(Values, values);
        QFETCH(QVariant, expected);
        const UserPropertyKey propertyKey = UserPropertyKey::fromInt(key);
        setMapping(fieldMapping({{propertyKey, QStringLiteral("mapped")}}));
        addLocalUser(QStringLiteral("alice"), filledProperties());
        // An attribute of the same name in another letter case is a different attribute.
        QList<LdapAttribute> attributes{attribute(QStringLiteral("MAPPED"), {"wrong case"})};
        if (!values.isEmpty())
            attributes.append(attribute(QStringLiteral("mapped"), values));

        const UserProperties built = DirectoryServerUserSynchronizerUtil(
                                         engine(), QStringLiteral("alice"), QString(), attributes)
                                         .buildUserProperties();

        QCOMPARE(propertyOf(built, propertyKey), expected);
        // Everything else is the local user's.
        for (const UserPropertyKey other : UserPropertyKey::allValues()) {
            if (other != propertyKey)
                QCOMPARE(propertyOf(built, other), propertyOf(filledProperties(), other));
        }
    }

    void requestsUserNameThenMappedAttributesInKeyOrder()
    {
        directory_test::OptionsDraft draft;
        draft.userNameAttribute = QStringLiteral("sAMAccountName");
        draft.mapping = fieldMapping({{UserPropertyKey::UserAvatar, QStringLiteral("jpegPhoto")},
                                      {UserPropertyKey::EmailAddresses, QStringLiteral("mail")},
                                      {UserPropertyKey::Nickname, QStringLiteral("cn")},
                                      {UserPropertyKey::FirstName, QStringLiteral("cn")},
                                      {UserPropertyKey::Title, QString()}});
        engine()->serverPropertyEngine()->setDirectoryServerOptions(draft.options());

        QCOMPARE(DirectoryServerUserSynchronizerUtil::attributesToRequest(engine()),
                 QStringList({"sAMAccountName", "cn", "cn", "mail", "jpegPhoto"}));
    }

    void createsFlaggedUserOnceThenUpdatesOnChange()
    {
        setMapping(fieldMapping({{UserPropertyKey::LastName, QStringLiteral("sn")},
                                 {UserPropertyKey::EmailAddresses, QStringLiteral("mail")}}));
        m_engine->takeEvents();
        QList<LdapAttribute> attributes{attribute(QStringLiteral("sn"), {"Able"}),
                                        attribute(QStringLiteral("mail"), {"a@example.org"})};
        LogCapture log;

        QVERIFY(DirectoryServerUserSynchronizerUtil(engine(), QStringLiteral("Alice"),
                                                    QStringLiteral("hash-1"), attributes)
                    .sync());

        const User created = users()->userByName(QStringLiteral("alice"));
        QVERIFY(!created.isNull());
        QVERIFY(users()->userByName(QStringLiteral("Alice")).isNull());
        QCOMPARE(created.passwordHash(), QStringLiteral("hash-1"));
        QCOMPARE(created.status(), UserStatus::Active);
        QVERIFY(!created.isAdmin());
        QVERIFY(created.properties().isUserFromDirectoryServer());
        QCOMPARE(created.properties().lastName(), QStringLiteral("Able"));
        QCOMPARE(created.properties().emailAddress(), QStringLiteral("a@example.org"));
        QCOMPARE(takeEventTypes(), QList<int>{EngineEventType::UserCreated});
        QVERIFY(log.texts(QtInfoMsg).contains(
            QStringLiteral("Creating User from Directory Server, userName:  \"alice\"")));

        // Unchanged directory data writes nothing.
        QVERIFY(DirectoryServerUserSynchronizerUtil(engine(), QStringLiteral("alice"),
                                                    QStringLiteral("hash-1"), attributes)
                    .sync());
        QCOMPARE(takeEventTypes(), QList<int>());

        attributes[0] = attribute(QStringLiteral("sn"), {"Baker"});
        QVERIFY(DirectoryServerUserSynchronizerUtil(engine(), QStringLiteral("alice"),
                                                    QStringLiteral("hash-2"), attributes)
                    .sync());
        QCOMPARE(takeEventTypes(), QList<int>{EngineEventType::UserUpdated});
        const User updated = users()->userByName(QStringLiteral("alice"));
        QCOMPARE(updated.userId(), created.userId());
        QCOMPARE(updated.passwordHash(), QStringLiteral("hash-2"));
        QCOMPARE(updated.properties().lastName(), QStringLiteral("Baker"));
        QCOMPARE(updated.createdUtcMillis(), created.createdUtcMillis());
    }

    void updatesLocalAccountWithoutFlaggingIt()
    {
        setMapping(fieldMapping({{UserPropertyKey::FirstName, QStringLiteral("givenName")}}));
        const User local =
            addLocalUser(QStringLiteral("bob"), filledProperties(), UserStatus::Suspended, true);
        m_engine->takeEvents();

        QVERIFY(DirectoryServerUserSynchronizerUtil(
                    engine(), QStringLiteral("bob"), QStringLiteral("directory-hash"),
                    {attribute(QStringLiteral("givenName"), {"Bob"})})
                    .sync());

        const User updated = users()->userByName(QStringLiteral("bob"));
        QCOMPARE(updated.userId(), local.userId());
        QCOMPARE(updated.status(), UserStatus::Suspended);
        QVERIFY(updated.isAdmin());
        QCOMPARE(updated.createdUtcMillis(), 1000);
        QVERIFY(updated.lastModifiedUtcMillis() > 2000);
        QCOMPARE(updated.passwordHash(), QStringLiteral("directory-hash"));
        QVERIFY(!updated.properties().isUserFromDirectoryServer());
        QCOMPARE(updated.properties().firstName(), QStringLiteral("Bob"));
        // Keys without a mapping keep what was entered locally.
        QCOMPARE(updated.properties().nickname(), QStringLiteral("old nick"));
        QCOMPARE(takeEventTypes(), QList<int>{EngineEventType::UserUpdated});
    }

    void refusesUnusableUserName_data()
    {
        QTest::addColumn<QString>("userName");
        QTest::newRow("blank inside") << QStringLiteral("john smith");
        QTest::newRow("not ASCII") << QStringLiteral("j\u00fcrgen");
        QTest::newRow("empty") << QString();
        QTest::newRow("too long") << QString(129, QLatin1Char('a'));
    }

    void refusesUnusableUserName()
    {
        QFETCH(QString, userName);
        setMapping(fieldMapping({{UserPropertyKey::UserAvatar, QStringLiteral("jpegPhoto")}}));
        m_engine->takeEvents();
        LogCapture log;

        QVERIFY(!DirectoryServerUserSynchronizerUtil(
                     engine(), userName, QStringLiteral("hash"),
                     {attribute(QStringLiteral("jpegPhoto"), {"picture bytes"})})
                     .sync());

        QCOMPARE(takeEventTypes(), QList<int>());
        QCOMPARE(users()->allUsers().size(), 0);
        QCOMPARE(log.texts(QtWarningMsg),
                 QStringList(QStringLiteral("Can't synchronize User from Directory Server due to "
                                            "unsupported Tesmar user name (validation failure), "
                                            "userName:  \"%1\"")
                                 .arg(userName.toLower())));
    }

    void copiesPictureOnlyWhenItChanges()
    {
        setMapping(fieldMapping({{UserPropertyKey::UserAvatar, QStringLiteral("jpegPhoto")}}));
        m_engine->takeEvents();
        const auto syncWithPicture = [this](const Values &picture) {
            QList<LdapAttribute> attributes;
            if (!picture.isEmpty())
                attributes.append(attribute(QStringLiteral("jpegPhoto"), picture));
            return DirectoryServerUserSynchronizerUtil(engine(), QStringLiteral("carol"),
                                                       QStringLiteral("hash"), attributes)
                .sync();
        };
        QVERIFY(syncWithPicture({QByteArray("\xff\xd8 first", 8), "second value"}));
        const qint64 userId = users()->userByName(QStringLiteral("carol")).userId();
        QCOMPARE(engine()->userPictureEngine()->userPictureByUserId(userId).imageData(),
                 QByteArray("\xff\xd8 first", 8));
        QCOMPARE(takeEventTypes(),
                 (QList<int>{EngineEventType::UserCreated, EngineEventType::UserPictureChanged}));

        QVERIFY(syncWithPicture({QByteArray("\xff\xd8 first", 8)}));
        QCOMPARE(takeEventTypes(), QList<int>());

        QVERIFY(syncWithPicture({QByteArray("\xff\xd8 first!", 9)}));
        QCOMPARE(takeEventTypes(), QList<int>{EngineEventType::UserPictureChanged});

        // A picture the directory no longer has goes, also one the user uploaded himself.
        QVERIFY(syncWithPicture({}));
        QVERIFY(engine()->userPictureEngine()->userPictureByUserId(userId).isNull());
        QCOMPARE(takeEventTypes(), QList<int>{EngineEventType::UserPictureDeleted});

        QVERIFY(syncWithPicture({}));
        QCOMPARE(takeEventTypes(), QList<int>());
    }
};

QTEST_GUILESS_MAIN(TestDirectoryServerUserSynchronizerUtil)
#include "tst_directory_server_user_synchronizer_util.moc"
