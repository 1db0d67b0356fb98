#pragma once

#include "messages/shapes/element_group_field.h"
#include "records/flat_set.h"
#include "sessions/user_intercom_summary.h"
#include "values/arg_list.h"

#include <QList>

namespace client_server_protocol {

// A user's intercom summary in five elements: [Int64 user id, Int64List rooms to receive audio
// from, to stream audio to, to receive camera from, to stream camera to]. The room lists are
// read sorted and without repeats. The debug text shows the summary's own text.
template <FieldName Name>
struct UserIntercomSummaryField : ElementGroupField<UserIntercomSummary, Name, 5> {
    static bool readElement(const ArgList &args, qint64 index, UserIntercomSummary *element)
    {
        qint64 userId = 0;
        QList<qint64> peers[4];
        if (!args.getInt64(index, &userId)) {
            return false;
        }
        for (int i = 0; i < 4; ++i) {
            if (!args.getInt64List(index + 1 + i, &peers[i])) {
                return false;
            }
        }
        *element = UserIntercomSummary(
            userId, FlatSet<qint64>(peers[0]).values(), FlatSet<qint64>(peers[1]).values(),
            FlatSet<qint64>(peers[2]).values(), FlatSet<qint64>(peers[3]).values());
        return true;
    }

    static void append(ArgList &args, const UserIntercomSummary &value)
    {
        args.appendInt64(value.userId());
        args.appendInt64List(value.peersToReceiveAudioFrom().roomIds());
        args.appendInt64List(value.peersToStreamAudioTo().roomIds());
        args.appendInt64List(value.peersToReceiveCameraFrom().roomIds());
        args.appendInt64List(value.peersToStreamCameraTo().roomIds());
    }
};

} // namespace client_server_protocol
