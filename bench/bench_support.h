#pragma once

#include "bench_statistics.h"
#include "plumbing/impl/sqlite_handle.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <benchmark/benchmark.h>

#include <vector>

namespace bench_support {

// Lets the event loop run its zero-time timers until the store's COMMIT of the pass is done.
inline void runEventLoopUntilCommitted(const QString &databaseFilePathName)
{
    const QSqlDatabase database = QSqlDatabase::database(databaseFilePathName, false);
    do {
        QCoreApplication::processEvents();
    } while (storage_impl::isInsideTransaction(database));
}

// Runs the registered benchmarks with their repetitions taking turns, so that a change of load
// on the machine does not favour one of them; a flag on the command line comes later and wins.
inline int runInterleavedBenchmarks(int argc, char *argv[])
{
    std::vector<char *> arguments(argv, argv + argc);
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleaving);
    int argumentCount = int(arguments.size());
    benchmark::Initialize(&argumentCount, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(argumentCount, arguments.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench_support
