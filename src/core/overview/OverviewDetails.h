#pragma once

#include <QString>
#include <array>
#include <vector>

#include "core/records/EntypaRecords.h"

// The texts the act overview shows of a saved sheet or declaration, read from the record's
// image at the places its form stores them.

// lb0 to lb9: description, kind, prefecture, municipality, municipal district, street or
// locality, area, floor, special conditions, value of the first person.
using TPropertyDetails = std::array<QString, 10>;

TPropertyDetails FyaaDetails(const FyaaRecord& rec);
TPropertyDetails KapaDetails(const KapaRecord& rec);
TPropertyDetails AaghsDetails(const AaghsRecord& rec);

// One party panel: its number in its group (1 to 5), its title and the four texts.
struct TTaxParty {
    int Slot = 0;
    QString Title;
    QString AFM;
    QString BigName;
    QString Name;
    QString FName;
};

struct TTaxFormDetails {
    QString AxiaCaption; // lbAxia
    QString Axia;        // lbTAxia
    QString FirstGroup;  // gbPolites: sellers, the donor, the deceased
    QString SecondGroup; // gbAgorastes: buyers, the donee, the heirs
    std::vector<TTaxParty> First;
    std::vector<TTaxParty> Second;
};

// Only the slots whose customer code is above 0 give a panel.
TTaxFormDetails FmaDetails(const FmaRecord& rec);
TTaxFormDetails GonikesDetails(const GonikesRecord& rec);
TTaxFormDetails KlirDetails(const KlirRecord& rec);
