#pragma once

#include <QList>
#include <QSslError>
#include <QString>

// One-line debug texts of TLS errors.
QString sslErrorName(QSslError::SslError error);
QString sslErrorToString(const QSslError &error);
QString sslErrorsToString(const QList<QSslError> &errors);
