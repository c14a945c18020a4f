#pragma once

#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// The dialog classes of the program, read from its sources: every class that derives from
// QDialog, straight or through others, that no other dialog class derives from (a base is met
// through the classes made from it). The kit's own base is no window.

namespace test {

inline QStringList DialogClasses(const QString& sourceDir) {
    static const QRegularExpression declaration(
        QStringLiteral(R"(\b(?:class|struct)\s+(\w+)\s*(?:final\s*)?:([^{;]*)\{)"));
    static const QRegularExpression base(QStringLiteral(R"((\w+)\s*(?:<[^>]*>)?\s*$)"));
    QHash<QString, QStringList> bases;
    QDirIterator files(sourceDir, {QStringLiteral("*.h"), QStringLiteral("*.cpp")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : declaration.globalMatch(text)) {
            for (const QString& b : m.captured(2).split(QLatin1Char(','))) {
                if (const QRegularExpressionMatch name = base.match(b.trimmed()); name.hasMatch())
                    bases[m.captured(1)] << name.captured(1);
            }
        }
    }
    QSet<QString> dialogs{QStringLiteral("QDialog")};
    for (bool grown = true; grown;) {
        grown = false;
        for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
            if (dialogs.contains(it.key()))
                continue;
            for (const QString& b : it.value()) {
                if (dialogs.contains(b)) {
                    dialogs.insert(it.key());
                    grown = true;
                    break;
                }
            }
        }
    }
    QSet<QString> derivedFrom;
    for (auto it = bases.cbegin(); it != bases.cend(); ++it) {
        if (dialogs.contains(it.key()))
            derivedFrom.unite(QSet<QString>(it.value().begin(), it.value().end()));
    }
    QStringList leaves;
    for (const QString& d : dialogs) {
        if (!derivedFrom.contains(d) && d != QLatin1String("QDialog") &&
            d != QLatin1String("FinishedDialog"))
            leaves << d;
    }
    leaves.sort();
    return leaves;
}

} // namespace test
