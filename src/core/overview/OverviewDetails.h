#pragma once

#include <QString>
#include <array>
#include <initializer_list>
#include <utility>
#include <vector>

#include "core/records/EntypaRecords.h"

// The texts the act overview shows of a saved sheet or declaration, read from the record's
// image at the places its form stores them.

// lb0 to lb9: description, kind, prefecture, municipality, municipal district, street or
// locality, area, floor, particular conditions, value of the first person.
using PropertyDetails = std::array<QString, 10>;

PropertyDetails FyaaDetails(const FyaaRecord& rec);
// The text of the first ticked box, in the order given; empty when none is ticked.
using TickedTexts = std::initializer_list<std::pair<BoolField, const char16_t*>>;
QString FirstTicked(const RecordImage& image, TickedTexts boxes);
// A ΦΥΑΑ sheet's area box as typed, and its first ticked particular condition ("Διατηρητέο",
// "Απαλλοτριωτέο" …; empty when none is), by kind.
QString FyaaArea(const RecordImage& image, qint32 kind);
QString FyaaConditions(const RecordImage& image, qint32 kind);
PropertyDetails KapaDetails(const KapaRecord& rec);
PropertyDetails AaghsDetails(const AaghsRecord& rec);

// One party panel: its number in its group (1 to 5), its title and the four texts.
struct TaxParty {
    int Slot = 0;
    QString Title;
    QString AFM;
    QString BigName;
    QString Name;
    QString FName;
};

struct TaxFormDetails {
    QString AxiaCaption; // lbAxia
    QString Axia;        // lbTAxia
    QString FirstGroup;  // gbPolites: sellers, the donor, the deceased
    QString SecondGroup; // gbAgorastes: buyers, the donee, the heirs
    std::vector<TaxParty> First;
    std::vector<TaxParty> Second;
};

// Only the slots whose customer code is above 0 give a panel.
TaxFormDetails FmaDetails(const FmaRecord& rec);
TaxFormDetails GonikesDetails(const GonikesRecord& rec);
TaxFormDetails KlirDetails(const KlirRecord& rec);
