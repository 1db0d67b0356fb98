#pragma once

#include <QHash>
#include <QString>

// Decode character references ("&amp;", "&#65;", "&#x41;") besides dropping the tags.
inline constexpr int HtmlToPlainTextDecodeReferences = 1;

// The text of HTML in one pass: tags are dropped (an unterminated one drops the rest), with
// the flag references are decoded and those that cannot be stay as written; everything else,
// whitespace included, is kept as it is.
QString htmlToPlainText(const QString &html, int flags);

// The character entity names of HTML 4.01 and "apos", case-sensitive, each with its text.
const QHash<QString, QString> &htmlNamedEntities();
