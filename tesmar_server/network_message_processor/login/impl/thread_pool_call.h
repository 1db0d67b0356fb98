#pragma once

#include <QFutureWatcher>
#include <QList>
#include <QObject>
#include <QPromise>
#include <QThreadPool>

#include <memory>
#include <utility>

namespace network_message_processor_impl {

// Runs work on the global thread pool and hands its result to done on the context's thread;
// nothing is handed over once the context is gone. The work must own copies of what it reads.
template <class Result, class Work, class Done>
void callOnThreadPool(QObject *context, Work work, Done done)
{
    auto promise = std::make_shared<QPromise<Result>>();
    auto *watcher = new QFutureWatcher<Result>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)] {
                         watcher->deleteLater();
                         const QList<Result> results = watcher->future().results();
                         done(results.isEmpty() ? Result() : results.first());
                     });
    watcher->setFuture(promise->future());
    promise->start();
    QThreadPool::globalInstance()->start([promise, work = std::move(work)] {
        promise->addResult(work());
        promise->finish();
    });
}

} // namespace network_message_processor_impl
