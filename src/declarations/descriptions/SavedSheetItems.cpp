/*
 * Flattens the act's three saved-sheet tables into "kind.AA.descr" texts, and cuts the description
 * back out of such a text.
 */
#include "SavedSheetItems.h"

#include <vector>

#include "valuesheets/list/SavedSheets.h"

using namespace Qt::StringLiterals;

QStringList SavedSheetItems(QString* error) {
    QStringList items;
    QStringList reasons;
    for (SheetFamily family : {SheetFamily::Fyaa, SheetFamily::Kapa, SheetFamily::Aaghs}) {
        std::vector<SavedSheetRow> rows;
        QString reason;
        if (!ReadSavedSheets(family, &rows, &reason)) {
            reasons << reason;
            continue;
        }
        for (const SavedSheetRow& row : rows)
            items << u"%1.%2.%3"_s.arg(row.Kind).arg(row.AA).arg(row.Descr);
    }
    if (error)
        *error = reasons.join(u'\n');
    return items;
}

QString ItemDescription(const QString& item) {
    const qsizetype first = item.indexOf(u'.');
    // For "2.5.A.B" the dots are at 1 and 3, giving "A.B"; with one dot, second is -1 and the
    // result is empty.
    const qsizetype second = first < 0 ? -1 : item.indexOf(u'.', first + 1);
    return second < 0 ? QString() : item.mid(second + 1);
}
