/*
 * Builds one GonikesRecord whose record image holds a different text in each printed field, so a
 * test can trace any page label back to the field it reads. Party fields get "Δn-k", the Bari and
 * Prog table cells "Βr-c" and "Πr-c", and the first proxy row "ΠΛ-c", each numbered by its
 * position in the column list. The remaining fields come from one fixed table.
 */
#pragma once

#include "core/records/EntypaRecords.h"

// A gift declaration filled in every field the pages print, each with a text of its own, so
// that a label reading the wrong field shows. Proxy 2 and the last document are left empty.
inline GonikesRecord FilledGonikes() {
    using namespace Qt::StringLiterals;
    namespace L = GonikesLayout;
    GonikesRecord gift;
    RecordImage& image = gift.image;
    image.Set(L::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(L::DilType, u"Αρχική"_s);
    // k counts the texts in GonikesParty::Texts from 1, so party 1's eighth text field holds
    // "Δ1-8". The page tests expect exactly this text under qlDor1Fld8.
    for (int n = 1; n <= 2; ++n) {
        int k = 1;
        for (const TextField& field : GonikesParty::Texts) {
            image.Set(At(L::Party(n), field), u"Δ%1-%2"_s.arg(n).arg(k));
            ++k;
        }
    }
    const std::pair<TextField, QString> texts[] = {
        {L::SymbAFM, u"111111111"_s},
        {L::SymbBigName, u"ΣΥΜΒΟΛΑΙΟΓΡΑΦΟΥ"_s},
        {L::SymbName, u"ΜΑΡΙΑ"_s},
        {L::SymbEdra, u"ΑΘΗΝΑ"_s},
        {L::AntikAFM, u"222222222"_s},
        {L::AntikBigName, u"ΑΝΤΙΚΛΗΤΟΣ"_s},
        {L::AntikName, u"ΝΙΚΟΣ"_s},
        {L::AntikOdos, u"ΣΤΑΔΙΟΥ"_s},
        {L::AntikNum, u"10"_s},
        {L::AntikTK, u"10564"_s},
        {L::AntikDimos, u"ΑΘΗΝΑΙΩΝ"_s},
        {L::AntikDimDiam, u"ΚΕΝΤΡΟ"_s},
        {L::AntikPhone, u"2101234567"_s},
        {L::Aitia, u"ΓΟΝΙΚΗ ΠΑΡΟΧΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ"_s},
        {L::DeathDate, u"01/02/2003"_s},
        {L::AllosAFM, u"333333333"_s},
        {L::AllosStoixeia, u"ΑΛΛΟΣ ΓΟΝΕΑΣ"_s},
        {L::Fyllo, u"1"_s},
        {L::Synolo1DRX, u"1.000,00"_s},
        {L::Synolo1EURO, u"2.000,00"_s},
        {L::Synolo2DRX, u"3.000,00"_s},
        {L::Synolo2EURO, u"4.000,00"_s},
        {L::Dik(1), u"ΠΙΣΤΟΠΟΙΗΤΙΚΟ ΟΙΚΟΓΕΝΕΙΑΚΗΣ ΚΑΤΑΣΤΑΣΗΣ"_s},
        {L::Dik(2), u"ΦΥΛΛΟ ΥΠΟΛΟΓΙΣΜΟΥ ΑΞΙΑΣ"_s},
        {L::Dik(3), u"ΤΟΠΟΓΡΑΦΙΚΟ"_s},
    };
    for (const auto& [field, text] : texts)
        image.Set(field, text);
    // ApalFirst has both its yes and no flags set, while GoneasNo and ForolPsiliYes stay unset.
    // The yes/no test overwrites each pair's two flags itself.
    image.Set(L::GoneasYes, true);
    image.Set(L::ApalFirstYes, true);
    image.Set(L::ApalFirstNo, true);
    image.Set(L::ForolPsiliNo, true);
    // Each row r from 1 to BariRows is filled. c++ runs after arg has read c, so the columns are
    // numbered 1, 2, 3 and on.
    for (int r = 1; r <= L::BariRows; ++r) {
        int c = 1;
        for (const TextField& field : BariRow::Columns)
            image.Set(At(L::Bari(r), field), u"Β%1-%2"_s.arg(r).arg(c++));
    }
    for (int r = 1; r <= L::ProgRows; ++r) {
        int c = 1;
        for (const TextField& field : ProgRow::Columns)
            image.Set(At(L::Prog(r), field), u"Π%1-%2"_s.arg(r).arg(c++));
    }
    // Only Plirex(1) is filled, which is why the page tests expect qlPlirex2_* to be empty.
    int c = 1;
    for (const TextField& field : PlirexRow::Columns)
        image.Set(At(L::Plirex(1), field), u"ΠΛ-%1"_s.arg(c++));
    return gift;
}
