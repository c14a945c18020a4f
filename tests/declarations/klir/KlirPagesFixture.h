#pragma once

#include <span>

#include "core/records/EntypaRecords.h"

// An inheritance declaration filled in every field the pages print, each with a text of its
// own, so that a label reading the wrong field shows: three heirs in slots 1, 2 and 4 (slot 3
// holds a name but no tax number), eight liabilities, two proxies. The last document is left
// empty.
inline KlirRecord FilledKlir() {
    using namespace Qt::StringLiterals;
    namespace L = KlirLayout;
    KlirRecord klir;
    RecordImage& image = klir.image;
    int k = 1;
    for (const TextField& field : KlirDeceased::Texts)
        image.Set(field, u"Κ-%1"_s.arg(k++));
    for (int n : {1, 2, 4}) {
        int box = 2;
        for (const TextField& field : KlirHeir::Texts)
            image.Set(At(L::Heir(n), field), u"Η%1-%2"_s.arg(n).arg(box++));
    }
    image.Set(At(L::Heir(3), KlirHeir::BigName), u"ΧΩΡΙΣ ΑΦΜ"_s);
    image.Set(At(L::Heir(1), KlirHeir::Idiotita), 1);
    image.Set(At(L::Heir(2), KlirHeir::Idiotita), 3);
    const std::pair<TextField, QString> texts[] = {
        {L::DOY, u"Α' ΑΘΗΝΩΝ"_s},
        {L::DilType, u"Αρχική"_s},
        {L::PubDate, u"03/04/2023"_s},
        {L::Arxi, u"ΕΙΡΗΝΟΔΙΚΕΙΟ ΑΘΗΝΩΝ"_s},
        {L::Bebai(1), u"ώνω"_s},
        {L::Bebai(2), u"ω"_s},
        {L::Bebai(3), u"ένα"_s},
        {L::Bebai(4), u"ω"_s},
        {L::Bebai(5), u"μου"_s},
        {L::AntikAFM, u"222222222"_s},
        {L::AntikBigName, u"ΑΝΤΙΚΛΗΤΟΣ"_s},
        {L::AntikName, u"ΝΙΚΟΣ"_s},
        {L::AntikOdos, u"ΣΤΑΔΙΟΥ"_s},
        {L::AntikNum, u"10"_s},
        {L::AntikTK, u"10564"_s},
        {L::AntikDimos, u"ΑΘΗΝΑΙΩΝ"_s},
        {L::AntikDimDiam, u"ΚΕΝΤΡΟ"_s},
        {L::AntikPhone, u"2101234567"_s},
        {L::Fyllo, u"2"_s},
        {L::ProgSynolo(1), u"1.000,00"_s},
        {L::ProgSynolo(2), u"2.000,00"_s},
        {L::ProgSynolo(3), u"3.000,00"_s},
        {L::ProgSynolo(4), u"4.000,00"_s},
    };
    for (const auto& [field, text] : texts)
        image.Set(field, text);
    for (int d = 1; d <= 7; ++d)
        image.Set(L::Dik(d), u"ΕΓΓΡΑΦΟ %1"_s.arg(d));
    image.Set(L::ForolPsiliYes, true);
    image.Set(L::ApalFirstYes, true);
    image.Set(L::ApalFirstNo, true);
    // Row r's column c of a table holds its mark, r and c ("Π3-2").
    const auto rows = [&](const QString& mark, int count, int (*start)(int),
                          std::span<const TextField> columns) {
        for (int r = 1; r <= count; ++r) {
            int c = 1;
            for (const TextField& field : columns)
                image.Set(At(start(r), field), u"%1%2-%3"_s.arg(mark).arg(r).arg(c++));
        }
    };
    rows(u"Π"_s, L::PathRowsShown, &L::Path, KlirPathRow::Columns);
    rows(u"Δ"_s, L::ProgRows, &L::Prog, ProgRow::Columns);
    rows(u"ΠΛ"_s, L::PlirexRows, &L::Plirex, PlirexRow::Columns);
    image.Set(L::EnergSynolo, 250000.0);
    image.Set(L::PathSynolo, 1234567.5);
    return klir;
}
