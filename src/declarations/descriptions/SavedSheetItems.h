#pragma once

#include <QString>
#include <QStringList>

// The act's saved sheets as a declaration's check list offers them, one text per sheet:
// kind, ".", the row's AA, ".", the sheet's description ("2.5.ΚΑΤΑΣΤΗΜΑ"). The ΦΥΑΑ rows come
// first, then the Κ rows, each table in its key order, then the land rows as "21.AA.descr".
// A table that cannot be read adds no items; its reason goes into error (reasons of several
// tables one per line), which stays empty when every table was read.
QStringList SavedSheetItems(QString* error = nullptr);

// What the list draws of an item: the text after its second "." (the description, which may
// hold dots of its own). Empty when the item has fewer than two dots.
QString ItemDescription(const QString& item);
