#pragma once

#include "util/field_name.h"
#include "util/to_string_builder.h"

#include <QString>
#include <QtGlobal>

namespace attachment_transfer_task_impl {

// The fields shared by upload and download tasks: one transfer between an attachment and a
// local file. The attachment id is the task's key; className names the record in its debug text.
template <typename State, FieldName className> class AttachmentTransferTask
{
public:
    // A null task.
    AttachmentTransferTask() = default;
    AttachmentTransferTask(qint64 attachmentId, const QString &filePathName, State state)
        : m_isNull(false)
        , m_attachmentId(attachmentId)
        , m_filePathName(filePathName)
        , m_state(state)
    {
    }

    bool isNull() const { return m_isNull; }
    qint64 attachmentId() const { return m_attachmentId; }
    const QString &filePathName() const { return m_filePathName; }
    State state() const { return m_state; }

    QString toString() const
    {
        ToStringBuilder builder(QString::fromLatin1(className.m_text));
        builder.add(QStringLiteral("m_isNull"), m_isNull);
        builder.add(QStringLiteral("m_attachmentId"), m_attachmentId);
        builder.add(QStringLiteral("m_filePathName"), m_filePathName);
        builder.add(QStringLiteral("m_state.name()"), m_state.name());
        return builder.toString();
    }

private:
    bool m_isNull = true;
    qint64 m_attachmentId = 0;
    QString m_filePathName;
    State m_state = State::Active;
};

} // namespace attachment_transfer_task_impl
