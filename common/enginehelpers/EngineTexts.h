#pragma once

// Text helpers of the engine: trimming, shortening, splitting and joining,
// placeholders.

#include <QChar>
#include <QString>
#include <QStringList>

// Removes leading and trailing blanks (code 32 only; tabs stay).
void TrimBlanks(QString &text);
// Unchanged when not longer than length. mode -1 keeps the start, 0 both
// ends (length / 2 each), 1 the end; other modes give an empty text. An
// empty ellipsis is "...".
QString ShortenText(const QString &text, int length, int mode, const QString &ellipsis);
// "_" + the text in lower case.
QString LowerSuffix(const QString &text);
// The parts between separators; trim removes blanks and control characters
// around each part; with quotes a double quote switches separators off and
// is dropped. An empty part stays empty; a trailing empty part is dropped.
QStringList SplitText(const QString &text, QChar separator, bool trim, bool quotes);
// SplitText with trimming and without quotes, empty parts removed.
QStringList SplitNonEmpty(const QString &text, QChar separator);
// separator + entry for every non-empty entry, concatenated.
QString JoinWithSeparator(const QStringList &list, const QString &separator);
// "%s1".."%s7" (any case) replaced by the given texts, as ReplaceParams does.
QString FormatPlaceholders(const QString &text, const QString &s1 = {}, const QString &s2 = {},
                           const QString &s3 = {}, const QString &s4 = {}, const QString &s5 = {},
                           const QString &s6 = {}, const QString &s7 = {});
