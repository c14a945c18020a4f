/*
 * Maps every box of the transfer declaration window to the record field behind it, by object name
 * and kind. The party fields are one shared list used by both sides, and each side describes its
 * tabs, tag base, slot function and age base. The declaration's own boxes come last and are named
 * exactly as the tab builders name their widgets, so a rename must happen in both places.
 */
#pragma once

#include <array>

#include "core/records/FmaLayout.h"
#include "declarations/frame/DeclFields.h"
#include "declarations/frame/DeclPartyTable.h"

// The transfer declaration's boxes and where the record keeps them: the parties' boxes (the
// same on every buyer's and seller's tab), the two sides, and the declaration's own boxes.
namespace FmaLines {

namespace L = FmaLayout;
namespace P = FmaParty;
namespace C = FmaContact;
namespace M = FmaMixed;
using K = DeclFieldKind;

// In the order a slot is cleared.
inline constexpr std::array<DeclPartyField, 18> kPartyFields{{
    {"AFM", u"Α.Φ.Μ.", P::AFM},
    {"BigName", u"Επώνυμο / ία", P::BigName},
    {"Name", u"Όνομα", P::Name},
    {"FName", u"Όνομα Πατέρα", P::FName},
    {"SName", u"Όνομα Συζύγου", P::SName},
    {"Genos", u"Επώνυμο Πατέρα ή Συζύγου", P::Genos},
    {"Odos", u"Οδός", P::Odos},
    {"Num", u"Αρ.", P::Num},
    {"TK", u"Ταχ. Κώδικας", P::TK},
    {"Dimos", u"Δήμος / Κοινότητα", P::Dimos},
    {"DimDiam", u"Δημοτικό ή Κοινοτικό Διαμέρισμα", P::DimDiam},
    {"Phone", u"Τηλέφωνο", P::Phone},
    {"Birth", u"Ημερομηνία Γέννησης", P::Birth},
    {"Job", u"Επάγγελμα", P::Job},
    {"DOY", u"ΔΟΥ Εισοδήματος", P::DOY},
    {"PK", u"Ποσοστό Πλήρους Κυριότητας", P::PK, true, true},
    {"CK", u"Ποσοστό Ψιλής Κυριότητας", P::CK, true, true},
    {"EP", u"Ποσοστό Επικαρπίας", P::EP, true, true},
}};

// Buyers use tags from 0 and age slots from 0; FmaTaxInputOf reads buyer i's age at slot i on the
// same basis.
inline const DeclPartySide kBuyers{
    .tabs = "pgAgorastes",
    .page = "tbAgorastis",
    .side = "Ag",
    .role = u"Αγοραστής",
    .count = L::PartyCount,
    .tagBase = 0,
    .start = &L::Buyer,
    .code = P::Code,
    .fields = kPartyFields,
    .age = &L::Age,
    .ageBase = 0,
};

// Sellers' tags start at 10 and their age slots after the buyers', so no seller shares a tag or an
// age slot with a buyer.
inline const DeclPartySide kSellers{
    .tabs = "pgPolites",
    .page = "tbSale",
    .side = "P",
    .role = u"Πωλητής",
    .count = L::PartyCount,
    .tagBase = 10,
    .start = &L::Seller,
    .code = P::Code,
    .fields = kPartyFields,
    .age = &L::Age,
    .ageBase = L::PartyCount,
    .firstAddHint = u"Προσθήκη νέου συναλλασσόμενου στο αρχείο",
};

// Field f of contact slot k: 1 is the notary and 3 and 4 are the two representatives.
constexpr TextField Contact(int k, TextField f) {
    return At(L::Contact(k), f);
}
// Field f of mixed-system row r, from 1 to MixedRows.
constexpr Real48Field Mixed(int r, Real48Field f) {
    return At(L::Mixed(r), f);
}

// The declaration's own boxes.
inline const DeclField kFields[] = {
    {"edStoixeia1BigName", K::Text, Contact(1, C::BigName)},
    {"edStoixeia1Name", K::Text, Contact(1, C::Name)},
    {"edStoixeia1AFM", K::Text, Contact(1, C::AFM)},
    {"edStoixeia1Address", K::Text, Contact(1, C::Address)},
    {"edStoixeia1Phone", K::Text, Contact(1, C::Phone)},
    {"edStoixeia3BigName", K::Text, Contact(3, C::BigName)},
    {"edStoixeia3Name", K::Text, Contact(3, C::Name)},
    {"edStoixeia3AFM", K::Text, Contact(3, C::AFM)},
    {"edStoixeia3Address", K::Text, Contact(3, C::Address)},
    {"edStoixeia3Phone", K::Text, Contact(3, C::Phone)},
    {"edStoixeia4BigName", K::Text, Contact(4, C::BigName)},
    {"edStoixeia4Name", K::Text, Contact(4, C::Name)},
    {"edStoixeia4AFM", K::Text, Contact(4, C::AFM)},
    {"edStoixeia4Address", K::Text, Contact(4, C::Address)},
    {"edStoixeia4Phone", K::Text, Contact(4, C::Phone)},
    {"edStoixeia3FName", K::Text, L::Stoixeia3FName},
    {"edStoixeia4FName", K::Text, L::Stoixeia4FName},
    {"edYpotikof", K::Text, L::Ypotikof},
    {"edAdeia", K::Text, L::Adeia},
    {"edPoleodomia", K::Text, L::Poleodomia},
    {"edYpoxreos", K::Text, L::Ypoxreos},
    {"edAFMYpoxreoy", K::Text, L::AFMYpoxreoy},
    {"edDOYEdras", K::Text, L::DOYEdras},
    {"edAAYpokat", K::Text, L::AAYpokat},
    {"rgDilType", K::Radio, L::DilType},
    {"rgYpoboli", K::Radio, L::Ypoboli},
    {"edAntikAxia1", K::RealAmount, Mixed(1, M::AntikAxia)},
    {"edDilAxia1", K::RealAmount, Mixed(1, M::DilAxia)},
    {"edTotalAxiaAB1", K::Real, Mixed(1, M::TotalAxiaAB)},
    {"edTempAxia1", K::RealAmount, Mixed(1, M::TempAxia)},
    {"edTotalAxiaAC1", K::Real, Mixed(1, M::TotalAxiaAC)},
    {"edAntikAxia2", K::RealAmount, Mixed(2, M::AntikAxia)},
    {"edDilAxia2", K::RealAmount, Mixed(2, M::DilAxia)},
    {"edTotalAxiaAB2", K::Real, Mixed(2, M::TotalAxiaAB)},
    {"edTempAxia2", K::RealAmount, Mixed(2, M::TempAxia)},
    {"edTotalAxiaAC2", K::Real, Mixed(2, M::TotalAxiaAC)},
    {"edAntikAxia3", K::RealAmount, Mixed(3, M::AntikAxia)},
    {"edDilAxia3", K::RealAmount, Mixed(3, M::DilAxia)},
    {"edTotalAxiaAB3", K::Real, Mixed(3, M::TotalAxiaAB)},
    {"edTempAxia3", K::RealAmount, Mixed(3, M::TempAxia)},
    {"edTotalAxiaAC3", K::Real, Mixed(3, M::TotalAxiaAC)},
    {"edAntikAxia4", K::RealAmount, Mixed(4, M::AntikAxia)},
    {"edDilAxia4", K::RealAmount, Mixed(4, M::DilAxia)},
    {"edTotalAxiaAB4", K::Real, Mixed(4, M::TotalAxiaAB)},
    {"edTempAxia4", K::RealAmount, Mixed(4, M::TempAxia)},
    {"edTotalAxiaAC4", K::Real, Mixed(4, M::TotalAxiaAC)},
    {"edAntikAxia5", K::RealAmount, Mixed(5, M::AntikAxia)},
    {"edDilAxia5", K::RealAmount, Mixed(5, M::DilAxia)},
    {"edTotalAxiaAB5", K::Real, Mixed(5, M::TotalAxiaAB)},
    {"edTempAxia5", K::RealAmount, Mixed(5, M::TempAxia)},
    {"edTotalAxiaAC5", K::Real, Mixed(5, M::TotalAxiaAC)},
    {"edApodoxiTempAxias", K::Text, L::ApodoxiTempAxias},
    {"edEpikDiarkeia", K::Text, L::EpikDiarkeia},
    {"edEpikHmerominia", K::Text, L::EpikHmerominia},
    {"edEpikAFM", K::Text, L::EpikAFM},
    {"edEpikBigName", K::Text, L::EpikBigName},
    {"edKostosProipol", K::RealAmount, L::KostosProipol},
    {"edKostosApolog", K::RealAmount, L::KostosApolog},
    {"edFullAxia", K::Amount, L::FullAxia},
    {"edAxiaPosost", K::Amount, L::AxiaPosost},
    {"edTimima", K::Amount, L::Timima},
    {"edTropos", K::Text, L::Tropos},
    {"cbApalFirst", K::Flag, L::ApalFirst},
    {"rgKatast", K::Radio, L::Katast},
    {"edTekna", K::Whole, L::Tekna},
    {"cbApalAgrot", K::Flag, L::ApalAgrot},
    {"edStremata", K::Whole, L::Stremata},
    {"edStremataAxia", K::Whole, L::StremataAxia},
    {"rgNeosAgrot", K::Radio, L::NeosAgrot},
    {"cbPrevApal", K::Flag, L::PrevApal},
    {"edPrevStremata", K::Whole, L::PrevStremata},
    {"edPrevStremataAxia", K::Whole, L::PrevStremataAxia},
    {"cbOikopedo", K::FlagText, L::Oikopedo},
    {"cbAgor1", K::FlagText, L::Agor(1)},
    {"cbAgor2", K::FlagText, L::Agor(2)},
    {"cbAgor3", K::FlagText, L::Agor(3)},
    {"cbAgor4", K::FlagText, L::Agor(4)},
    {"cbAgor5", K::FlagText, L::Agor(5)},
    {"cbPirosb", K::FlagText, L::Pirosb},
    {"mmDetails", K::Memo, L::Details},
};

} // namespace FmaLines
