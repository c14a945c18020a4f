#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// What the act overview lists of the open act: its saved sheets and its saved declarations,
// each entry carrying the key of its row, so that it is found again by the key and never by
// its description (two sheets may share one).

enum class EntypoSource { Fyaa, Kapa, Aaghs, Fma, Gonik, Klir };

struct OverviewItem {
    EntypoSource Source = EntypoSource::Fyaa;
    qint32 EntType = 0; // the row's kind; 21 for a land sheet, 0 for a declaration
    qint32 Key = 0;     // AA, or InCode of a declaration
    QString Caption;    // the row's description
    int Picture = -1;   // see OverviewPicture
};

// The picture of an entry: ΦΥΑΑ kind k gives k - 1, Κ kind k gives k - 6, the land sheet 14,
// the transfer, gift and inheritance declarations 15, 16 and 17; -1 for a kind that has none.
int OverviewPicture(EntypoSource source, qint32 entType);

struct OverviewLists {
    // "FYAA.db" and "KAPA.db" in their primary-index order, then "AAGHS.db" by description.
    std::vector<OverviewItem> Properties;
    // "fma.DB", "Gonik.DB", then "klir.DB", each in its primary-index order.
    std::vector<OverviewItem> TaxForms;
    // Why tables could not be read, each reason once; the others are listed all the same.
    QStringList Errors;
};

// Reads the lists from the act tables of Files(); progress gets 16, 33, 49, 65, 81 and 100 as
// the six tables are read.
OverviewLists ReadOverviewLists(const std::function<void(int)>& progress = {});

// Loads the entry's row into its record (CurFyaa … CurKlir) through the record store. False
// when the row is no longer there, its table cannot be read or its image is damaged.
bool LoadOverviewItem(const OverviewItem& item);
