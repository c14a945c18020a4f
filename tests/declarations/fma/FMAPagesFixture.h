/*
 * Builds one transfer-declaration record in which every printed field holds a distinct text, made
 * by appending a slot tag to a fixed base word, so a page label bound to the wrong field prints a
 * visibly wrong value. Two local lambdas fill the repeated blocks: one for the contact slots, one
 * for a party slot at a buyer or seller start. Page tests take the result as a baseline and
 * overwrite single fields before filling pages.
 */
#pragma once

#include "core/records/EntypaRecords.h"

// A transfer declaration filled in every field the pages print, each with a text of its own, so
// that a label reading the wrong field shows.
inline FmaRecord FilledFma() {
    using namespace Qt::StringLiterals;
    namespace L = FmaLayout;
    namespace P = FmaParty;
    namespace C = FmaContact;
    FmaRecord fma;
    // Every Set below writes into the record that is returned, through this reference.
    RecordImage& image = fma.image;
    image.Set(L::DOY, u"Α' ΑΘΗΝΩΝ"_s);
    image.Set(L::DilType, 0);
    image.Set(L::Ypoboli, 1);
    // Tags are appended, so contact(3, "3") stores the tax number "00000000" + "3" = "000000003",
    // which is what the page test expects for qrStoixeia3AFM.
    const auto contact = [&](int k, const QString& tag) {
        image.Set(At(L::Contact(k), C::BigName), u"ΕΠΩΝΥΜΟ"_s + tag);
        image.Set(At(L::Contact(k), C::Name), u"ΟΝΟΜΑ"_s + tag);
        image.Set(At(L::Contact(k), C::AFM), u"00000000"_s + tag);
        image.Set(At(L::Contact(k), C::Address), u"ΟΔΟΣ ΕΠΑΦΗΣ "_s + tag);
        image.Set(At(L::Contact(k), C::Phone), u"21000000"_s + tag);
    };
    // Contact slot 2 stays empty; the page tests read only slots 1, 3 and 4.
    contact(1, u"1"_s);
    contact(3, u"3"_s);
    contact(4, u"4"_s);
    image.Set(L::Stoixeia3FName, u"ΠΑΤΕΡΑΣ3"_s);
    image.Set(L::Stoixeia4FName, u"ΠΑΤΕΡΑΣ4"_s);
    image.Set(L::Ypotikof, u"ΥΠΟΘΗΚΟΦΥΛΑΚΕΙΟ ΑΘΗΝΩΝ"_s);
    image.Set(L::Adeia, u"123/2001"_s);
    image.Set(L::Poleodomia, u"ΠΟΛΕΟΔΟΜΙΑ ΑΘΗΝΩΝ"_s);
    image.Set(L::Ypoxreos, u"ΥΠΟΧΡΕΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(L::AFMYpoxreoy, u"999999999"_s);
    image.Set(L::DOYEdras, u"Β' ΑΘΗΝΩΝ"_s);
    image.Set(L::AAYpokat, u"7"_s);
    // Buyers 1 and 2, sellers 1 and 2; buyer 1 has a spouse's name and a father's.
    const auto party = [&](int start, const QString& tag, const QString& sName, const QString& pk) {
        image.Set(At(start, P::AFM), u"10000000"_s + tag);
        image.Set(At(start, P::BigName), u"ΕΠΩΝΥΜΟ"_s + tag);
        image.Set(At(start, P::Name), u"ΟΝΟΜΑ"_s + tag);
        image.Set(At(start, P::FName), u"ΠΑΤΕΡΑΣ"_s + tag);
        image.Set(At(start, P::SName), sName);
        image.Set(At(start, P::Genos), u"ΓΕΝΟΣ"_s + tag);
        image.Set(At(start, P::Odos), u"ΟΔΟΣ"_s + tag);
        image.Set(At(start, P::Num), u"1"_s + tag);
        image.Set(At(start, P::TK), u"1110"_s + tag);
        image.Set(At(start, P::Dimos), u"ΔΗΜΟΣ"_s + tag);
        image.Set(At(start, P::Phone), u"69000000"_s + tag);
        image.Set(At(start, P::Birth), u"01/01/197"_s + tag);
        image.Set(At(start, P::Job), u"ΕΠΑΓΓΕΛΜΑ"_s + tag);
        image.Set(At(start, P::DOY), u"ΔΟΥ"_s + tag);
        image.Set(At(start, P::PK), pk);
        image.Set(At(start, P::CK), u"ΨΚ"_s + tag);
        image.Set(At(start, P::EP), u"ΕΠ"_s + tag);
    };
    // Sellers are tagged 6 and 7 to match their printed rows 6 to 10. Buyer 2 has no spouse, so
    // its row falls back to the father's name. Seller 2 has no share, so each share form appears
    // once.
    party(L::Buyer(1), u"1"_s, u"ΣΥΖΥΓΟΣ1"_s, u"1/2"_s);
    party(L::Buyer(2), u"2"_s, QString(), u"50"_s);
    party(L::Seller(1), u"6"_s, QString(), u"100"_s);
    party(L::Seller(2), u"7"_s, u"ΣΥΖΥΓΟΣ7"_s, QString());
    image.Set(L::EpikDiarkeia, u"ΙΣΟΒΙΑ"_s);
    image.Set(L::EpikHmerominia, u"02/02/1950"_s);
    image.Set(L::EpikAFM, u"888888888"_s);
    image.Set(L::EpikBigName, u"ΕΠΙΚΑΡΠΩΤΗΣ ΔΟΚΙΜΗΣ"_s);
    // A positive amount, a zero and a negative one: the page tests expect only amounts above 0 to
    // print.
    image.Set(At(L::Mixed(1), FmaMixed::AntikAxia), 1234.5);
    image.Set(At(L::Mixed(1), FmaMixed::DilAxia), 0.0);
    image.Set(At(L::Mixed(2), FmaMixed::TotalAxiaAC), 1000000.0);
    image.Set(At(L::Mixed(5), FmaMixed::TempAxia), -5.0);
    image.Set(L::ApodoxiTempAxias, u"ΑΠΟΔΕΧΟΜΑΙ"_s);
    image.Set(L::FullAxia, u"300.000,00"_s);
    image.Set(L::AxiaPosost, u"150.000,00"_s);
    image.Set(L::Timima, u"280.000,00"_s);
    image.Set(L::Tropos, u"ΑΓΟΡΑ 1990"_s);
    image.Set(L::KostosProipol, 0.0);
    image.Set(L::KostosApolog, 1500.0);
    // These choices set marks ql92, ql94 and ql97 (value 2) in the page-2 cases.
    image.Set(L::ApalFirst, true);
    image.Set(L::Katast, 1);
    image.Set(L::Tekna, 2);
    image.Set(L::ApalAgrot, false);
    image.Set(L::Details, u"ΔΙΑΜΕΡΙΣΜΑ Α' ΟΡΟΦΟΥ ΕΠΙ ΤΗΣ ΟΔΟΥ ΔΟΚΙΜΗΣ 12."_s);
    return fma;
}
