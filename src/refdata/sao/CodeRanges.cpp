/*
 * Parses the code-list texts that key the rule tables and answers membership. CodeRanges turns
 * "12, 42, 53-54" into inclusive pairs. RuleKeys splits "18, 20-21 (1); 31 (2)" at ";" into one
 * CodeRanges and one rule number per group.
 */
#include "CodeRanges.h"

#include <QString>
#include <QStringList>

using namespace Qt::StringLiterals;

CodeRanges::CodeRanges(const char* text) {
    const QStringList pieces = QString::fromUtf8(text).split(u',', Qt::SkipEmptyParts);
    for (const QString& piece : pieces) {
        const QStringList ends = piece.trimmed().split(u'-');
        bool ok1 = false;
        // A lone number needs no second end, so "42" becomes (42, 42). "5-" fails on its empty end
        // and is dropped.
        bool ok2 = ends.size() == 1;
        const int from = ends.value(0).trimmed().toInt(&ok1);
        const int to = ends.size() == 2 ? ends[1].trimmed().toInt(&ok2) : from;
        Q_ASSERT_X(ok1 && ok2 && ends.size() <= 2, "CodeRanges", qPrintable(piece));
        if (ok1 && ok2 && ends.size() <= 2)
            ranges_.append({from, to});
    }
}

bool CodeRanges::Contains(int code) const {
    for (const auto& [from, to] : ranges_)
        if (code >= from && code <= to)
            return true;
    return false;
}

RuleKeys::RuleKeys(const char* text) {
    const QString all = QString::fromUtf8(text).trimmed();
    if (all == "*"_L1) {
        any_ = true;
        return;
    }
    for (const QString& group : all.split(u';', Qt::SkipEmptyParts)) {
        // The last parentheses hold the rule, and the text before "(" must not be empty.
        const qsizetype open = group.lastIndexOf(u'(');
        const qsizetype close = group.lastIndexOf(u')');
        bool ok = false;
        const int rule = group.mid(open + 1, close - open - 1).trimmed().toInt(&ok);
        Q_ASSERT_X(open > 0 && close > open && ok, "RuleKeys", qPrintable(group));
        if (open > 0 && close > open && ok)
            groups_.append({CodeRanges(group.left(open).toUtf8().constData()), rule});
    }
}

bool RuleKeys::Contains(int code, int rule) const {
    if (any_)
        return true;
    // A code listed under several rules matches only the group whose rule is asked for.
    for (const auto& [codes, r] : groups_)
        if (r == rule && codes.Contains(code))
            return true;
    return false;
}
