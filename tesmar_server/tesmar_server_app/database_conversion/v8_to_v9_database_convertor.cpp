#include "database_conversion/v8_to_v9_database_convertor.h"

#include "enums/issue_status.h"
#include "enums/issue_type.h"
#include "enums/local_data_item_data_type.h"
#include "enums/text_markup_type.h"
#include "enums/text_message_priority.h"
#include "enums/user_property_key.h"
#include "logging/log_level_gate.h"
#include "records/attachment_properties.h"
#include "records/user_picture_properties.h"
#include "records/user_to_room_relation_properties.h"
#include "util/enum_class.h"
#include "values/arg_list.h"
#include "values/byte_array_reader.h"

#include <QDate>
#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

const char sourceFileName[] = "tesmar_server_database_v8.db";
const char targetFileName[] = "tesmar_server_database_v9.db";
// The file the conversion writes until it is complete.
const char temporarySuffix[] = ".converting";

// The profile fields by their key; the date of birth and the e-mail addresses are read apart.
using TextSetter = void (UserProperties::*)(const QString &);
using ListSetter = void (UserProperties::*)(const QStringList &);
const TextSetter textSetters[] = {
    nullptr,
    &UserProperties::setTitle,
    &UserProperties::setFirstName,
    &UserProperties::setMiddleName,
    &UserProperties::setLastName,
    &UserProperties::setNickname,
    nullptr,
    &UserProperties::setJobTitle,
    &UserProperties::setJobDepartment,
    &UserProperties::setJobDescription,
};
const ListSetter listSetters[] = {
    &UserProperties::setPhoneNumbers,
    nullptr,
    &UserProperties::setSocialProfileUrls,
    &UserProperties::setPostalAddresses,
};

// Julian day numbers of the dates a QDate can hold.
constexpr qint64 minJulianDay = -784350574879;
constexpr qint64 maxJulianDay = 784354017364;

// Calls onPair(list, key, index of the value) for each pair of a blob of keys and values whose
// key, read by getKey, lies from 1 to maxKey. The warnings, "<listText>" for a blob that is no
// list and "<keyText> <index>" for any other key, go through the caller's logger.
template <typename Key, typename OnPair>
void forEachKeyValuePair(const QByteArray &bytes, bool (ArgList::*getKey)(qint64, Key *) const,
                         Key maxKey, const QMessageLogger &logger, const char *listText,
                         const char *keyText, OnPair onPair)
{
    ArgList list;
    if (!ArgList::fromByteArray(bytes, &list)) {
        logger.warning() << listText;
        return;
    }
    for (qint64 k = 0; k < list.count(); k += 2) {
        Key key = 0;
        if (!(list.*getKey)(k, &key) || key < 1 || key > maxKey) {
            logger.warning() << keyText << k;
            continue;
        }
        onPair(list, key, k + 1);
    }
}

// Logs the start and the end of one table's copy.
class LogTableCvt
{
public:
    explicit LogTableCvt(const QString &table)
        : m_table(table)
    {
        KELVO_DEBUG().noquote().nospace() << "    Converting " << m_table << " table...";
        m_timer.start();
    }

    void end()
    {
        KELVO_DEBUG().noquote().nospace() << "    Done converting " << m_table << " table."
                                          << " (" << m_timer.elapsed() << " ms)";
    }

private:
    QString m_table;
    QElapsedTimer m_timer;
};

[[noreturn]] void raiseFailure(const QString &text)
{
    throw QSqlError(text, QString(), QSqlError::UnknownError);
}

void execOrRaise(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw query.lastError();
}

// Removes a file left by an earlier conversion that did not end.
void removeIfExists(const QString &path)
{
    if (QFileInfo::exists(path) && !QFile::remove(path))
        raiseFailure(QStringLiteral("Cannot remove file: ") + path);
}

// Binds the first columns of the row to the insert's positions, as the source gives them.
void bindUnchanged(const QSqlQuery &row, QSqlQuery &insert, int columnCount)
{
    for (int column = 0; column < columnCount; ++column)
        insert.bindValue(column, row.value(column));
}

QString journalPath(const QString &databasePath)
{
    return databasePath + QStringLiteral("-journal");
}

} // namespace

V8ToV9DatabaseConvertor::V8ToV9DatabaseConvertor() = default;

V8ToV9DatabaseConvertor::~V8ToV9DatabaseConvertor()
{
    closeDatabases();
}

bool V8ToV9DatabaseConvertor::tryToConvertIfNotExists(const QString &storageDirPath)
{
    const QDir storageDir(storageDirPath);
    if (!storageDir.exists())
        return true;
    const QString sourcePath = storageDir.absoluteFilePath(QLatin1String(sourceFileName));
    const QString targetPath = storageDir.absoluteFilePath(QLatin1String(targetFileName));
    if (!QFileInfo::exists(sourcePath) || QFileInfo::exists(targetPath))
        return true;

    const QString temporaryPath = targetPath + QLatin1String(temporarySuffix);
    try {
        KELVO_DEBUG() << "Start converting database from v8 to v9...";
        QElapsedTimer timer;
        timer.start();
        convert(sourcePath, temporaryPath);
        // Only a complete file takes the name that the store opens.
        if (!QFile::rename(temporaryPath, targetPath))
            raiseFailure(QStringLiteral("Cannot rename file: ") + temporaryPath);
        KELVO_DEBUG("Done converting database. (%lld ms)", timer.elapsed());
        return true;
    } catch (const QSqlError &error) {
        qCritical() << "Database conversion failed:" << error.text();
    } catch (...) {
        qCritical() << "Database conversion failed:"
                    << "unspecified error";
    }
    closeDatabases();
    // What a failed conversion wrote goes, so that the next start tries again.
    QFile::remove(temporaryPath);
    QFile::remove(journalPath(temporaryPath));
    return false;
}

void V8ToV9DatabaseConvertor::convert(const QString &sourcePath, const QString &temporaryPath)
{
    removeIfExists(journalPath(temporaryPath));
    removeIfExists(temporaryPath);

    m_sourceDatabase = std::make_unique<QSqlDatabase>(
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), sourcePath));
    m_sourceDatabase->setDatabaseName(sourcePath);
    // A hot journal beside the file is never rolled back into it.
    m_sourceDatabase->setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    if (!m_sourceDatabase->open())
        throw m_sourceDatabase->lastError();

    // The file holds password hashes and option secrets: the owner's only, and so its journal.
    QFile temporaryFile(temporaryPath);
    if (!temporaryFile.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                            QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        raiseFailure(QStringLiteral("Cannot create file: ") + temporaryPath);
    temporaryFile.close();
    m_targetDatabase = std::make_unique<QSqlDatabase>(
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), temporaryPath));
    m_targetDatabase->setDatabaseName(temporaryPath);
    if (!m_targetDatabase->open())
        throw m_targetDatabase->lastError();

    {
        QSqlQuery query(*m_targetDatabase);
        execOrRaise(query, QStringLiteral("PRAGMA foreign_keys = ON"));
        execOrRaise(query, QStringLiteral("BEGIN TRANSACTION"));
    }
    createTables();
    convertTables();
    {
        QSqlQuery query(*m_targetDatabase);
        execOrRaise(query, QStringLiteral("COMMIT"));
    }
    closeDatabases();
}

void V8ToV9DatabaseConvertor::createTables()
{
    KELVO_DEBUG() << "  Creating tables...";
    QElapsedTimer timer;
    timer.start();
    // The version-9 tables as the store creates them; it adds its indexes and the session
    // snapshot table when it opens the file.
    const char *const statements[] = {
        "CREATE TABLE IF NOT EXISTS ID_COUNTER (ENTITY_TYPE INTEGER PRIMARY KEY, NEXT_ENTITY_ID "
        "INTEGER)",
        "CREATE TABLE IF NOT EXISTS ROOM (ROOM_ID INTEGER PRIMARY KEY, ROOM_TYPE INTEGER NOT NULL, "
        "ROOM_NAME TEXT, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, "
        "LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS USER (USER_ID INTEGER PRIMARY KEY, USER_NAME TEXT UNIQUE NOT "
        "NULL, PASSWORD_HASH TEXT NOT NULL, ACCOUNT_STATUS INTEGER NOT NULL, IS_ADMIN INTEGER NOT "
        "NULL, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS "
        "INTEGER NOT NULL)",
        "CREATE TABLE IF NOT EXISTS USER_TO_ROOM_RELATION (USER_ID INTEGER NOT NULL, ROOM_ID "
        "INTEGER NOT NULL, PROPERTIES BLOB, PRIMARY KEY (USER_ID, ROOM_ID), FOREIGN KEY (USER_ID) "
        "REFERENCES USER (USER_ID), FOREIGN KEY (ROOM_ID) REFERENCES ROOM (ROOM_ID))",
        "CREATE TABLE IF NOT EXISTS USER_PICTURE (USER_ID INTEGER PRIMARY KEY, IMAGE_DATA BLOB, "
        "PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER "
        "NOT NULL, FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID))",
        "CREATE TABLE IF NOT EXISTS TEXT_MESSAGE (TEXT_MESSAGE_ID INTEGER PRIMARY KEY, USER_ID "
        "INTEGER NOT NULL, ROOM_ID INTEGER NOT NULL, PARENT_TEXT_MESSAGE_ID INTEGER NOT NULL, "
        "TEXT_MESSAGE_TYPE INTEGER NOT NULL, TEXT_MARKUP_TYPE INTEGER NOT NULL, TEXT_MESSAGE_TEXT "
        "TEXT, PROPERTIES BLOB, CREATED_UTC_MILLIS INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS "
        "INTEGER NOT NULL, FOREIGN KEY (USER_ID) REFERENCES USER (USER_ID), FOREIGN KEY (ROOM_ID) "
        "REFERENCES ROOM (ROOM_ID))",
        "CREATE TABLE IF NOT EXISTS ATTACHMENT (ATTACHMENT_ID INTEGER PRIMARY KEY, TEXT_MESSAGE_ID "
        "INTEGER NOT NULL, ROOM_ID INTEGER NOT NULL, ATTACHMENT_STATE INTEGER NOT NULL, FILE_NAME "
        "TEXT, FILE_SIZE INTEGER NOT NULL, FILE_CHECKSUM BLOB, PROPERTIES BLOB, CREATED_UTC_MILLIS "
        "INTEGER NOT NULL, LAST_MODIFIED_UTC_MILLIS INTEGER NOT NULL, FOREIGN KEY "
        "(TEXT_MESSAGE_ID) REFERENCES TEXT_MESSAGE (TEXT_MESSAGE_ID), FOREIGN KEY (ROOM_ID) "
        "REFERENCES ROOM (ROOM_ID))",
        "CREATE TABLE IF NOT EXISTS ATTACHMENT_DOWNLOAD_TASK (ATTACHMENT_ID INTEGER PRIMARY KEY, "
        "FILE_PATH_NAME TEXT, STATE INTEGER NOT NULL, FOREIGN KEY (ATTACHMENT_ID) REFERENCES "
        "ATTACHMENT (ATTACHMENT_ID))",
        "CREATE TABLE IF NOT EXISTS ATTACHMENT_UPLOAD_TASK (ATTACHMENT_ID INTEGER PRIMARY KEY, "
        "FILE_PATH_NAME TEXT, STATE INTEGER NOT NULL, FOREIGN KEY (ATTACHMENT_ID) REFERENCES "
        "ATTACHMENT (ATTACHMENT_ID))",
        "CREATE TABLE IF NOT EXISTS LOCAL_DATA_ITEM (LOCAL_DATA_ITEM_ID INTEGER PRIMARY KEY, "
        "DATA_TYPE INTEGER NOT NULL, DATA BLOB)",
        "CREATE TABLE IF NOT EXISTS SERVER_PROPERTY (TYPE INTEGER PRIMARY KEY, DATA BLOB)",
    };
    for (const char *statement : statements) {
        QSqlQuery query(*m_targetDatabase);
        execOrRaise(query, QString::fromLatin1(statement));
    }
    KELVO_DEBUG("  Done creating tables. (%lld ms)", timer.elapsed());
}

void V8ToV9DatabaseConvertor::convertTables()
{
    KELVO_DEBUG() << "  Converting tables...";
    QElapsedTimer timer;
    timer.start();

    convertTable(
        QStringLiteral("ID_COUNTER"),
        QStringLiteral("SELECT ENTITY_TYPE, NEXT_ENTITY_ID FROM ID_COUNTER"),
        QStringLiteral("INSERT INTO ID_COUNTER (ENTITY_TYPE, NEXT_ENTITY_ID) VALUES (?, ?)"),
        [](const QSqlQuery &row, QSqlQuery &insert) {
            bindUnchanged(row, insert, 2);
            return true;
        });

    convertTable(
        QStringLiteral("ROOM"),
        QStringLiteral("SELECT ROOM_ID, ROOM_TYPE, ROOM_NAME, LAST_MODIFIED_UTC_MILLIS FROM "
                       "ROOM"),
        QStringLiteral("INSERT INTO ROOM (ROOM_ID, ROOM_TYPE, ROOM_NAME, PROPERTIES, "
                       "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, "
                       "?, ?)"),
        [](const QSqlQuery &row, QSqlQuery &insert) {
            bindUnchanged(row, insert, 3);
            insert.bindValue(3, QByteArray());
            insert.bindValue(4, row.value(3));
            insert.bindValue(5, row.value(3));
            return true;
        });

    convertTable(
        QStringLiteral("USER"),
        QStringLiteral("SELECT USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, USER_ROLES, "
                       "PROFILE_FIELDS, LAST_MODIFIED_UTC_MILLIS FROM USER"),
        QStringLiteral("INSERT INTO USER (USER_ID, USER_NAME, PASSWORD_HASH, ACCOUNT_STATUS, "
                       "IS_ADMIN, PROPERTIES, CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES "
                       "(?, ?, ?, ?, ?, ?, ?, ?)"),
        [](const QSqlQuery &row, QSqlQuery &insert) {
            bindUnchanged(row, insert, 4);
            insert.bindValue(4, qint32(row.value(4).toLongLong() & 1));
            insert.bindValue(
                5, userPropsFromSerializedProfileFields(row.value(5).toByteArray()).toByteArray());
            insert.bindValue(6, row.value(6));
            insert.bindValue(7, row.value(6));
            return true;
        });

    convertTable(QStringLiteral("USER_TO_ROOM_RELATION"),
                 QStringLiteral("SELECT USER_ID, ROOM_ID, STATE FROM USER_TO_ROOM_RELATION"),
                 QStringLiteral("INSERT INTO USER_TO_ROOM_RELATION (USER_ID, ROOM_ID, PROPERTIES) "
                                "VALUES (?, ?, ?)"),
                 [](const QSqlQuery &row, QSqlQuery &insert) {
                     const qint64 state = row.value(2).toLongLong();
                     UserToRoomRelationProperties properties;
                     properties.setIsModerator((state & 1) != 0);
                     properties.setIsArchived((state & 2) != 0);
                     properties.setIsPinned((state & 4) != 0);
                     properties.setIsNotificationsMuted((state & 8) != 0);
                     bindUnchanged(row, insert, 2);
                     insert.bindValue(2, properties.toByteArray());
                     return true;
                 });

    convertTable(QStringLiteral("USER_PICTURE"),
                 QStringLiteral("SELECT USER_ID, USER_PICTURE_DATA, LAST_MODIFIED_UTC_MILLIS FROM "
                                "USER_PICTURE"),
                 QStringLiteral("INSERT INTO USER_PICTURE (USER_ID, IMAGE_DATA, PROPERTIES, "
                                "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, "
                                "?)"),
                 [](const QSqlQuery &row, QSqlQuery &insert) {
                     bindUnchanged(row, insert, 2);
                     insert.bindValue(2, UserPictureProperties().toByteArray());
                     insert.bindValue(3, row.value(2));
                     insert.bindValue(4, row.value(2));
                     return true;
                 });

    convertTable(
        QStringLiteral("TEXT_MESSAGE"),
        QStringLiteral("SELECT TEXT_MESSAGE_ID, USER_ID, ROOM_ID, PARENT_TEXT_MESSAGE_ID, "
                       "CONTENT_TYPE, CONTENT, PRIORITY, METADATA, CREATED_UTC_MILLIS, "
                       "LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE"),
        QStringLiteral("INSERT INTO TEXT_MESSAGE (TEXT_MESSAGE_ID, USER_ID, ROOM_ID, "
                       "PARENT_TEXT_MESSAGE_ID, TEXT_MESSAGE_TYPE, TEXT_MARKUP_TYPE, "
                       "TEXT_MESSAGE_TEXT, PROPERTIES, CREATED_UTC_MILLIS, "
                       "LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        [](const QSqlQuery &row, QSqlQuery &insert) {
            const qint64 contentType = row.value(4).toLongLong();
            const qint32 markupType = contentType == TextMarkupType::TextHtml ||
                                              contentType == TextMarkupType::TextMarkdown ||
                                              contentType == TextMarkupType::TextCode
                                          ? qint32(contentType)
                                          : qint32(TextMarkupType::TextPlain);
            TextMessageType type = TextMessageType::Regular;
            TextMessageProperties properties;
            properties.setPriority(TextMessagePriority::fromInt(row.value(6).toInt()));
            processSerializedTextMessageMetadata(row.value(7).toByteArray(), &type, &properties);
            bindUnchanged(row, insert, 4);
            insert.bindValue(4, qint32(type.toInt()));
            insert.bindValue(5, markupType);
            insert.bindValue(6, QString::fromUtf8(row.value(5).toByteArray()));
            insert.bindValue(7, properties.toByteArray());
            insert.bindValue(8, row.value(8));
            insert.bindValue(9, row.value(9));
            return true;
        });

    convertTable(
        QStringLiteral("ATTACHMENT"),
        QStringLiteral("SELECT ATTACHMENT_ID, TEXT_MESSAGE_ID, ROOM_ID, ATTACHMENT_STATE, "
                       "FILE_NAME, FILE_SIZE, FILE_CHECKSUM, FILE_METADATA, HAS_THUMBNAIL, "
                       "LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT"),
        QStringLiteral("INSERT INTO ATTACHMENT (ATTACHMENT_ID, TEXT_MESSAGE_ID, ROOM_ID, "
                       "ATTACHMENT_STATE, FILE_NAME, FILE_SIZE, FILE_CHECKSUM, PROPERTIES, "
                       "CREATED_UTC_MILLIS, LAST_MODIFIED_UTC_MILLIS) VALUES (?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        [](const QSqlQuery &row, QSqlQuery &insert) {
            AttachmentProperties properties;
            properties.setHasThumbnail(row.value(8).toLongLong() != 0);
            bindUnchanged(row, insert, 7);
            insert.bindValue(7, properties.toByteArray());
            insert.bindValue(8, row.value(9));
            insert.bindValue(9, row.value(9));
            return true;
        });

    const auto copyTask = [](const QSqlQuery &row, QSqlQuery &insert) {
        bindUnchanged(row, insert, 3);
        return true;
    };
    convertTable(QStringLiteral("ATTACHMENT_DOWNLOAD_TASK"),
                 QStringLiteral("SELECT ATTACHMENT_ID, FILE_PATH_NAME, STATE FROM "
                                "ATTACHMENT_DOWNLOAD_TASK"),
                 QStringLiteral("INSERT INTO ATTACHMENT_DOWNLOAD_TASK (ATTACHMENT_ID, "
                                "FILE_PATH_NAME, STATE) VALUES (?, ?, ?)"),
                 copyTask);
    convertTable(QStringLiteral("ATTACHMENT_UPLOAD_TASK"),
                 QStringLiteral("SELECT ATTACHMENT_ID, FILE_PATH_NAME, STATE FROM "
                                "ATTACHMENT_UPLOAD_TASK"),
                 QStringLiteral("INSERT INTO ATTACHMENT_UPLOAD_TASK (ATTACHMENT_ID, "
                                "FILE_PATH_NAME, STATE) VALUES (?, ?, ?)"),
                 copyTask);

    convertTable(QStringLiteral("LOCAL_DATA_ITEM"),
                 QStringLiteral("SELECT LOCAL_DATA_ITEM_ID, DATA_TYPE, DATA FROM LOCAL_DATA_ITEM"),
                 QStringLiteral("INSERT INTO LOCAL_DATA_ITEM (LOCAL_DATA_ITEM_ID, DATA_TYPE, DATA) "
                                "VALUES (?, ?, ?)"),
                 [](const QSqlQuery &row, QSqlQuery &insert) {
                     // A cache snapshot describes the old file; the new one starts without.
                     if (row.value(1).toLongLong() == LocalDataItemDataType::StorageCache)
                         return false;
                     bindUnchanged(row, insert, 3);
                     return true;
                 });

    convertTable(QStringLiteral("SERVER_PROPERTY"),
                 QStringLiteral("SELECT TYPE, DATA FROM SERVER_PROPERTY"),
                 QStringLiteral("INSERT INTO SERVER_PROPERTY (TYPE, DATA) VALUES (?, ?)"),
                 [](const QSqlQuery &row, QSqlQuery &insert) {
                     bindUnchanged(row, insert, 2);
                     return true;
                 });

    KELVO_DEBUG("  Done converting tables. (%lld ms)", timer.elapsed());
}

void V8ToV9DatabaseConvertor::convertTable(
    const QString &table, const QString &select, const QString &insert,
    const std::function<bool(const QSqlQuery &, QSqlQuery &)> &bindRow)
{
    LogTableCvt log(table);
    QSqlQuery rows(*m_sourceDatabase);
    rows.setForwardOnly(true);
    execOrRaise(rows, select);
    QSqlQuery insertQuery(*m_targetDatabase);
    if (!insertQuery.prepare(insert))
        throw insertQuery.lastError();
    bool hasRow = rows.next();
    for (;;) {
        if (rows.lastError().isValid())
            throw rows.lastError();
        if (!hasRow)
            break;
        if (bindRow(rows, insertQuery) && !insertQuery.exec())
            throw insertQuery.lastError();
        hasRow = rows.next();
    }
    log.end();
}

void V8ToV9DatabaseConvertor::closeDatabases()
{
    for (std::unique_ptr<QSqlDatabase> *database : {&m_sourceDatabase, &m_targetDatabase}) {
        if (!*database)
            continue;
        const QString connectionName = (*database)->connectionName();
        // Closing the target with its transaction open discards what it wrote.
        (*database)->close();
        database->reset();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

void V8ToV9DatabaseConvertor::processSerializedTextMessageMetadata(
    const QByteArray &metadata, TextMessageType *textMessageType, TextMessageProperties *properties)
{
    const QMessageLogger logger = KELVO_LOG_HERE;
    forEachKeyValuePair(
        metadata, &ArgList::getInt8, qint8(6), logger, "Incorrect serialized message metadata data",
        "Incorrect metadata type at", [&](const ArgList &list, qint8 key, qint64 valueIndex) {
            bool valueRead = false;
            switch (key) {
            case 1: {
                qint16 value = 0;
                if ((valueRead = list.getInt16(valueIndex, &value)))
                    *textMessageType = TextMessageType::fromInt(value);
                break;
            }
            case 2: {
                QByteArray value;
                if ((valueRead = list.getByteArray(valueIndex, &value))) {
                    const DateTimeDuration duration = DateTimeDuration::fromByteArray(value);
                    if (!duration.isNull())
                        properties->setDateTimeDuration(duration);
                }
                break;
            }
            case 3: {
                qint8 value = 0;
                if ((valueRead = list.getInt8(valueIndex, &value)))
                    properties->setIssueStatus(IssueStatus::fromInt(value));
                break;
            }
            case 4: {
                qint8 value = 0;
                if ((valueRead = list.getInt8(valueIndex, &value)))
                    properties->setIssueType(IssueType::fromInt(value));
                break;
            }
            case 5: {
                qint64 value = 0;
                if ((valueRead = list.getInt64(valueIndex, &value)))
                    properties->setIssueAssignees({value});
                break;
            }
            default: {
                QByteArray value;
                if ((valueRead = list.getByteArray(valueIndex, &value)))
                    processSerializedTextMessageMetadataProperties(value, properties);
                break;
            }
            }
            if (!valueRead)
                logger.warning() << "Incorrect metadata value type at" << valueIndex;
        });
}

void V8ToV9DatabaseConvertor::processSerializedTextMessageMetadataProperties(
    const QByteArray &data, TextMessageProperties *properties)
{
    const QMessageLogger logger = KELVO_LOG_HERE;
    forEachKeyValuePair(
        data, &ArgList::getInt16, qint16(3), logger, "Incorrect metadata properties data",
        "Incorrect property key type at", [&](const ArgList &list, qint16 key, qint64 valueIndex) {
            QByteArray value;
            if (!list.getByteArray(valueIndex, &value)) {
                logger.warning() << "Incorrect property data type at" << valueIndex - 1;
                return;
            }
            if (key == 1) {
                ByteArrayReader reader(value);
                qint64 lastEditedUtcMillis = 0;
                if (reader.read(&lastEditedUtcMillis))
                    properties->setLastEditedUtcMillis(lastEditedUtcMillis);
                else
                    logger.warning() << "Failed to read last edited timestamp";
            } else if (key == 2) {
                const TextMessageReadTimestamps timestamps =
                    TextMessageReadTimestamps::fromByteArray(value);
                if (!timestamps.isEmpty())
                    properties->setTextMessageReadTimestamps(timestamps);
            }
        });
}

UserProperties
V8ToV9DatabaseConvertor::userPropsFromSerializedProfileFields(const QByteArray &profileFields)
{
    UserProperties properties;
    ArgList list;
    if (!ArgList::fromByteArray(profileFields, &list)) {
        qWarning() << "Invalid serialized profile fields data";
        return properties;
    }
    qint64 julianDay = -1;
    QStringList emailAddresses;
    for (qint64 i = 0; i < list.count(); ++i) {
        QByteArray fieldBytes;
        if (!list.getByteArray(i, &fieldBytes)) {
            qWarning() << "Serialized profile field at" << i << "has incorrect type";
            continue;
        }
        ArgList field;
        if (!ArgList::fromByteArray(fieldBytes, &field)) {
            qWarning() << "Failed to deserialize profile field at" << i;
            continue;
        }
        qint16 key = 0;
        if (!field.getInt16(0, &key) || key < UserPropertyKey::Title ||
            key > UserPropertyKey::PostalAddresses) {
            qWarning() << "Invalid type of profile field at" << i;
            continue;
        }
        bool valueRead = false;
        if (key == UserPropertyKey::DateOfBirth) {
            valueRead = field.getInt64(1, &julianDay);
        } else if (key < UserPropertyKey::PhoneNumbers) {
            QString value;
            if ((valueRead = field.getString(1, &value)))
                (properties.*textSetters[key])(value);
        } else {
            QStringList value;
            if ((valueRead = field.getStringList(1, &value))) {
                if (key == UserPropertyKey::EmailAddresses)
                    emailAddresses = value;
                else
                    (properties.*listSetters[key - UserPropertyKey::PhoneNumbers])(value);
            }
        }
        if (!valueRead)
            qWarning() << "Invalid value of profile field at" << i;
    }
    if (julianDay != -1 && julianDay >= minJulianDay && julianDay <= maxJulianDay)
        properties.setDateOfBirth(QDate::fromJulianDay(julianDay));
    properties.setEmailAddress(emailAddresses.isEmpty() ? QString() : emailAddresses.first());
    return properties;
}
