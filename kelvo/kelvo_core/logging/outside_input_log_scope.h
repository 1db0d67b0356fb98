#pragma once

#include <QString>
#include <QtGlobal>

class QMessageLogContext;

// Marks the log lines written on this thread while the scope lives as caused by outside input
// from one source (a peer's address), so that a peer cannot fill the log. Of the warnings and
// critical lines of one kind (source position and text) from one source, the first is written
// as it is and the next ones within intervalMillis are left out; the first one after that is
// replaced by a line that tells how many were left out, as is a count that no later line
// reports (writeSuppressedCounts). Past maxTrackedKinds, new kinds share one count per source
// position. Debug and info lines pass unchanged.
class OutsideInputLogScope
{
public:
    static constexpr qint64 intervalMillis = 60000;
    static constexpr int maxTrackedKinds = 4096;

    explicit OutsideInputLogScope(QString source);
    ~OutsideInputLogScope();
    OutsideInputLogScope(const OutsideInputLogScope &) = delete;
    OutsideInputLogScope &operator=(const OutsideInputLogScope &) = delete;

    // For the message handler: false when the line is left out; otherwise *text may have
    // become the line that counts the ones left out.
    static bool admit(QtMsgType type, const QMessageLogContext &context, QString *text);
    // Writes the counts whose interval has passed without a later line of their kind, and
    // forgets the kinds that have been quiet as long. Called outside any scope.
    static void writeSuppressedCounts();
    // Tests: the clock in milliseconds; nullptr restores the steady clock.
    static void setClock(qint64 (*clock)());

private:
    QString m_source;
    const OutsideInputLogScope *m_outer;
};
