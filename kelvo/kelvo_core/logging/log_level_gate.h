#pragma once

#include "logging/application_log_level.h"

#include <QDebug>

// Runs the statement that follows only when the logger prints lines of the level, so that a
// line it would drop costs no formatting: what the line streams is not even evaluated.
#define KELVO_IF_LOGGED(level)                                                                     \
    for (bool kelvoLogged = LogLevelGate::isLogged(level); kelvoLogged; kelvoLogged = false)

// qDebug() and qInfo() that check the level first; the lines they print are the same.
#define KELVO_DEBUG(...) KELVO_IF_LOGGED(ApplicationLogLevel::Debug) qDebug(__VA_ARGS__)
#define KELVO_INFO(...) KELVO_IF_LOGGED(ApplicationLogLevel::Info) qInfo(__VA_ARGS__)

// The most detailed level that the application logger prints, readable on any thread without
// a lock. Every level counts as printed until the logger sets its own.
class LogLevelGate
{
public:
    static bool isLogged(ApplicationLogLevel level);
    static void setMaxLevel(ApplicationLogLevel maxLevel);
};
