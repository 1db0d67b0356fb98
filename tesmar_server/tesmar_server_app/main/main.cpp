#include "app/tesmar_server_app.h"
#include "core_crash_reporter.h"
#include "execution_monitor.h"

#include <QtGlobal>

int main(int argc, char **argv)
{
    // Qt's own event loop on every thread, set before the application makes the first one: a
    // post to a busy thread wakes it once there, where the GLib loop writes its wake-up on
    // every post and visits every source on every turn.
    if (qEnvironmentVariableIsEmpty("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
    ExecutionMonitor::setCrashReportCallback(&CoreCrashReporter::onCrashReport);
    TesmarServerApp app(argc, argv);
    int exitCode = 1;
    if (ExecutionMonitor::execute([&] { exitCode = TesmarServerApp::exec(); }) != 0)
        return 1;
    return exitCode;
}
