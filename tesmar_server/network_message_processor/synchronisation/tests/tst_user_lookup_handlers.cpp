#include "messages/synchronisation/user_picture_request.h"
#include "messages/synchronisation/user_picture_response.h"
#include "messages/synchronisation/user_pictures_checksum_request.h"
#include "messages/synchronisation/user_pictures_checksum_response.h"
#include "messages/synchronisation/user_thumbnails_request.h"
#include "messages/synchronisation/user_thumbnails_response.h"
#include "messages/synchronisation/users_by_user_ids_request.h"
#include "messages/synchronisation/users_by_user_ids_response.h"
#include "messages/user_administration/search_user_request.h"
#include "messages/user_administration/search_user_response.h"
#include "messages/user_administration/set_user_picture_request.h"
#include "messages/user_administration/set_user_picture_response.h"
#include "permissions/global_permissions.h"
#include "records/user_list_util.h"
#include "tests/server_test_bed.h"

#include <QtTest>

using namespace client_server_protocol;
using processor_test::ask;
using processor_test::errorText;
using processor_test::ServerTestBed;
using test_support::NativeTestClient;

namespace {

const qint64 alice = 1; // administrator
const qint64 dave = 2;  // may not see the personal details of others
const qint64 kestrel = 3;
// "an" at 4, 0, 2, 1, 3 and 5 in their names.
const QList<std::pair<qint64, QString>> anUsers = {
    {201, "zzzzan"}, {202, "ann"}, {203, "joan"}, {204, "zan"}, {205, "zzzan"}, {206, "zzzzzan"}};

UserProperties details(const QString &firstName, const QString &nickname = QString())
{
    UserProperties properties;
    properties.setFirstName(firstName);
    properties.setNickname(nickname);
    properties.setJobTitle(QStringLiteral("Engineer"));
    properties.setPhoneNumbers({QStringLiteral("+1 555 0100")});
    properties.setEmailAddress(firstName.toLower() + QStringLiteral("@example.org"));
    return properties;
}

UserProperties withoutDetails(const UserProperties &properties)
{
    QList<User> users{User(1, "x", QString(), UserStatus::Active, false, properties, 1, 1)};
    UserListUtil::removePersonalDetailsExcept(users, {});
    return users.constFirst().properties();
}

const QByteArray kPng = QByteArray::fromHex(
    "89504e470d0a1a0a0000000d4948445200000004000000040802000000269309290000001049444154789c63f8cf"
    "c000470cc47100ae930ff1d05f239e0000000049454e44ae426082");

} // namespace

// User search, users by id, pictures and thumbnails through a running server.
class TestUserLookupHandlers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_bed.addUser(alice, QStringLiteral("alice"), true);
        m_bed.addUser(dave, QStringLiteral("dave"), false, UserStatus::Active,
                      details(QStringLiteral("Dave")));
        m_bed.addUser(kestrel, QStringLiteral("k1"), false, UserStatus::Active,
                      details(QStringLiteral("Kim"), QStringLiteral("Kestrel")));
        for (const auto &[id, name] : anUsers)
            m_bed.addUser(id, name, false, UserStatus::Active, details(name));
        QList<PermissionState> basic(GlobalPermissions::Count, PermissionState::Granted);
        basic[GlobalPermissions::CanSeeOtherUsersPropertiesPersonalDetails] =
            PermissionState::Denied;
        m_bed.addServerProperty(
            ServerProperty::fromBasicGlobalPermissions(GlobalPermissions::fromStates(basic)));
        QVERIFY(m_bed.start());
        m_alice = m_bed.login(QStringLiteral("alice"));
        m_dave = m_bed.login(QStringLiteral("dave"));
        QVERIFY(m_alice && m_dave);
    }

    void search_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<FlatSet<qint64>>("found");
        QTest::newRow("blanks") << "   " << FlatSet<qint64>();
        QTest::newRow("five earliest of six") << "AN" << FlatSet<qint64>({201, 202, 203, 204, 205});
        QTest::newRow("display name") << " KESTREL " << FlatSet<qint64>({kestrel});
        QTest::newRow("nobody") << "qqq" << FlatSet<qint64>();
    }

    void search()
    {
        QFETCH(QString, phrase);
        QFETCH(FlatSet<qint64>, found);
        NativeTestClient &client = *m_alice;
        const auto response =
            ask<SearchUserResponse>(client, SearchUserRequest(client.nextRequestId(), phrase));
        QVERIFY(response);
        QCOMPARE(response->foundUsers().userIds(), found);
        for (const User &user : response->foundUsers()) {
            QCOMPARE(user.passwordHash(), QString());
            // An administrator sees the details.
            QVERIFY(!user.properties().firstName().isEmpty());
        }
    }

    // Without the right, only the requester's own record keeps its details.
    void redactedForRequesterWithoutRight()
    {
        NativeTestClient &client = *m_dave;
        const auto byIds = ask<UsersByUserIdsResponse>(
            client, UsersByUserIdsRequest(client.nextRequestId(), {dave, kestrel, 999}));
        QVERIFY(byIds);
        QCOMPARE(byIds->users().userIds(), FlatSet<qint64>({dave, kestrel}));
        const User own = byIds->users().userById(dave);
        QCOMPARE(own.properties(), details("Dave"));
        const User other = byIds->users().userById(kestrel);
        QCOMPARE(other.userName(), "k1");
        QCOMPARE(other.properties(), withoutDetails(details("Kim", "Kestrel")));
        QCOMPARE(other.properties().emailAddresses(), QStringList({QString()}));
        for (const User &user : byIds->users())
            QCOMPARE(user.passwordHash(), QString());

        const auto found =
            ask<SearchUserResponse>(client, SearchUserRequest(client.nextRequestId(), "ann"));
        QVERIFY(found);
        QCOMPARE(found->foundUsers().userIds(), FlatSet<qint64>({202}));
        QCOMPARE(found->foundUsers().userById(202).properties(), withoutDetails(details("ann")));
    }

    // Set, read, not modified, thumbnails and checksums, then deleted.
    void ownPicture()
    {
        NativeTestClient &client = *m_dave;
        const auto picture = [&](qint64 userId, qint64 cachedTime) {
            return ask<UserPictureResponse>(
                client, UserPictureRequest(client.nextRequestId(), userId, cachedTime));
        };
        const auto checksums = [&] {
            return ask<UserPicturesChecksumResponse>(
                client, UserPicturesChecksumRequest(client.nextRequestId()));
        };
        QCOMPARE(picture(dave, -1)->status(), UserPictureResponse::StatusNotFound);
        const auto before = checksums();
        QVERIFY(before);

        QCOMPARE(errorText(ask<SetUserPictureResponse>(
                     client, SetUserPictureRequest(client.nextRequestId(), dave, kPng,
                                                   UserPictureProperties()))),
                 QString());
        const auto stored = picture(dave, 0);
        QVERIFY(stored);
        QCOMPARE(stored->status(), UserPictureResponse::CreatedOrUpdated);
        QCOMPARE(stored->userId(), dave);
        QCOMPARE(stored->userPicture().imageData(), kPng);
        const qint64 lastModified = stored->userPicture().lastModifiedUtcMillis();
        const auto unchanged = picture(dave, lastModified);
        QCOMPARE(unchanged->status(), UserPictureResponse::StatusNotModified);
        QVERIFY(unchanged->userPicture().isNull());
        const auto after = checksums();
        QVERIFY(after);
        QVERIFY(after->allUserPicturesChecksum() != before->allUserPicturesChecksum());

        const auto thumbnails = ask<UserThumbnailsResponse>(
            client, UserThumbnailsRequest(client.nextRequestId(), {kestrel, dave, kestrel}));
        QVERIFY(thumbnails);
        QCOMPARE(thumbnails->userThumbnails().keys(), QList<qint64>({dave, kestrel}));
        QVERIFY(thumbnails->userThumbnails().value(dave).startsWith("\xff\xd8"));
        QCOMPARE(thumbnails->userThumbnails().value(kestrel), QByteArray());

        QCOMPARE(errorText(ask<SetUserPictureResponse>(
                     client, SetUserPictureRequest(client.nextRequestId(), dave, QByteArray(),
                                                   UserPictureProperties()))),
                 QString());
        QCOMPARE(picture(dave, lastModified)->status(), UserPictureResponse::StatusNotFound);
    }

private:
    ServerTestBed m_bed;
    std::unique_ptr<NativeTestClient> m_alice;
    std::unique_ptr<NativeTestClient> m_dave;
};

QTEST_GUILESS_MAIN(TestUserLookupHandlers)
#include "tst_user_lookup_handlers.moc"
