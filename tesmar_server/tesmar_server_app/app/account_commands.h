#pragma once

#include <QString>

class Engine;

// The one-shot commands of the command line that create an administrator account and set an
// account's password before the server runs. A failure is logged at critical level with its
// reason; the password never is.
class AccountCommands
{
public:
    // The commands run before anything listens to the engine.
    explicit AccountCommands(Engine *engine);

    bool createAdministrator(const QString &userName, const QString &password);
    bool setPassword(const QString &userName, const QString &password);

    // From the environment variable of CommandLineArgs, whose value is then overwritten in
    // place and which is removed, or else one line of standard input (not echoed on a
    // terminal).
    static bool readPassword(const QString &userName, QString *password);

private:
    static bool isAcceptablePassword(const QString &userName, const QString &password);

    Engine *m_engine;
};
