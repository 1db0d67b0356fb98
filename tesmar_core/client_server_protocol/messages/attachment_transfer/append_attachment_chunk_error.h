#pragma once

#include "util/enum_table.h"

#include <QString>
#include <QtGlobal>

#define TESMAR_APPEND_ATTACHMENT_CHUNK_ERRORS(X)                                                   \
    X(Ok, 0)                                                                                       \
    X(AttachmentNotFoundByAttachmentIdError, 1)                                                    \
    X(WrongAttachmentStateError, 2)                                                                \
    X(WrongChunkOffsetError, 3)                                                                    \
    X(ChunkDataTooLongError, 4)                                                                    \
    X(FileWriteError, 5)                                                                           \
    X(UnknownError, 6)

// The outcome of appending one uploaded chunk to an attachment's file.
class AppendAttachmentChunkError
{
public:
    enum Value : qint8 { TESMAR_APPEND_ATTACHMENT_CHUNK_ERRORS(KELVO_ENUM_ENUMERATOR) };

    constexpr AppendAttachmentChunkError(Value value)
        : m_value(value)
    {
    }

    // A number outside the list is logged and gives Ok.
    static AppendAttachmentChunkError fromInt(int intValue);

    constexpr Value value() const { return m_value; }
    QString name() const;

    friend constexpr bool operator==(AppendAttachmentChunkError a,
                                     AppendAttachmentChunkError b) = default;

private:
    Value m_value;
};
