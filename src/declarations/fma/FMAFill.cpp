/*
 * Turns a stored transfer declaration into the label texts of its four printed pages, each page a
 * PageFill keyed by label name. Parties are read by row: rows 1 to PartyCount are the buyers and
 * the rows after them are the sellers. Representatives are read through numbered contact slots,
 * and the mixed-system values through numbered rows. Radio choices become a mark on exactly one of
 * their labels, and flags become a mark or an empty text. Nothing here writes to the record.
 */
#include "FMAFill.h"

#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/NumberFormat.h"

using namespace Qt::StringLiterals;
namespace L = FmaLayout;
namespace P = FmaParty;
namespace C = FmaContact;

namespace {

const QString kMark = u"X"_s;

// An off mark is an empty text, not a blank, so the label prints nothing.
QString MarkIf(bool on) {
    return on ? kMark : QString();
}

// The parties' rows top to bottom: buyers 1 to 5, then sellers 1 to 5.
int PartyStart(int row) {
    // With five a side, row 3 is Buyer(3) and row 7 is Seller(7 - 5) = Seller(2).
    return row <= L::PartyCount ? L::Buyer(row) : L::Seller(row - L::PartyCount);
}

template <class Field> QString PartyText(const FmaRecord& fma, int row, Field field) {
    return fma.image.Get(At(PartyStart(row), field));
}

QString ContactText(const FmaRecord& fma, int k, TextField field) {
    return fma.image.Get(At(L::Contact(k), field));
}

QString Row(int row, int column) {
    // Page labels are named by row and column: Row(7, 4) is "ql7_4", the fourth column of the
    // second seller.
    return u"ql%1_%2"_s.arg(row).arg(column);
}

} // namespace

PageFill FillFmaPage1(const FmaRecord& fma) {
    const RecordImage& image = fma.image;
    PageFill fill;
    fill.SetText(u"qrDOY1"_s, image.Get(L::DOY));
    const qint32 dilType = image.Get(L::DilType);
    // Exactly one of the two labels is marked: 0 marks the first and any other value marks the
    // second.
    fill.SetText(u"qrDilType1"_s, MarkIf(dilType == 0));
    fill.SetText(u"qrDilType2"_s, MarkIf(dilType != 0));
    const qint32 ypoboli = image.Get(L::Ypoboli);
    fill.SetText(u"qrYpoboli1"_s, MarkIf(ypoboli == 0));
    fill.SetText(u"qrYpoboli2"_s, MarkIf(ypoboli != 0));
    // Surname and first name are joined with one space even when either is empty.
    fill.SetText(u"qrStoixeia1BigName"_s,
                 ContactText(fma, 1, C::BigName) + u' ' + ContactText(fma, 1, C::Name));
    fill.SetText(u"qrStoixeia1AFM"_s, ContactText(fma, 1, C::AFM));
    fill.SetText(u"qrStoixeia1Address"_s, ContactText(fma, 1, C::Address));
    fill.SetText(u"qrStoixeia1Phone"_s, ContactText(fma, 1, C::Phone));
    // Plain text fields that print exactly as stored, each under its label.
    const std::pair<const char16_t*, TextField> texts[] = {
        {u"qrYpot", L::Ypotikof},           {u"qrAdeia", L::Adeia},
        {u"qrPoleodomia", L::Poleodomia},   {u"qrYpoxreos", L::Ypoxreos},
        {u"qrAFMYpoxreoy", L::AFMYpoxreoy}, {u"qrDOYEdras", L::DOYEdras},
        {u"qrAAYpokat", L::AAYpokat},
    };
    for (const auto& [label, field] : texts)
        fill.SetText(QString::fromUtf16(label), image.Get(field));
    return fill;
}

PageFill FillFmaPage2(const FmaRecord& fma) {
    const RecordImage& image = fma.image;
    PageFill fill;
    // Ten rows, the buyers first and then the sellers, in the same order as the page's rows.
    for (int row = 1; row <= 2 * L::PartyCount; ++row) {
        fill.SetText(Row(row, 1), PartyText(fma, row, P::AFM));
        fill.SetText(Row(row, 2), PartyText(fma, row, P::BigName));
        fill.SetText(Row(row, 3), PartyText(fma, row, P::Name));
        // The spouse's name when there is one, else the father's; then the family name.
        const QString spouse = PartyText(fma, row, P::SName);
        fill.SetText(Row(row, 4), (spouse.isEmpty() ? PartyText(fma, row, P::FName) : spouse) +
                                      u' ' + PartyText(fma, row, P::Genos));
    }
    // Representatives 3 and 4 keep their father's or spouse's name outside their contact slot, so
    // it is paired here with that slot number.
    for (const auto& [k, fName] : {std::pair{3, L::Stoixeia3FName}, {4, L::Stoixeia4FName}}) {
        const QString slot = u"qrStoixeia%1"_s.arg(k);
        fill.SetText(slot + u"AFM"_s, ContactText(fma, k, C::AFM));
        fill.SetText(slot + u"BigName"_s, ContactText(fma, k, C::BigName));
        fill.SetText(slot + u"Name"_s, ContactText(fma, k, C::Name));
        fill.SetText(slot + u"FName"_s, image.Get(fName));
    }
    fill.SetText(u"qrEpikDiarkeia"_s, image.Get(L::EpikDiarkeia));
    fill.SetText(u"qrEpikHmerominia"_s, image.Get(L::EpikHmerominia));
    fill.SetText(u"qrEpikAFM"_s, image.Get(L::EpikAFM));
    fill.SetText(u"qrEpikBigName"_s, image.Get(L::EpikBigName));
    const std::pair<const char16_t*, Real48Field> mixed[] = {
        {u"qrAntikAxia", FmaMixed::AntikAxia},     {u"qrDilAxia", FmaMixed::DilAxia},
        {u"qrTotalAxiaAB", FmaMixed::TotalAxiaAB}, {u"qrTempAxia", FmaMixed::TempAxia},
        {u"qrTotalAxiaAC", FmaMixed::TotalAxiaAC},
    };
    // Each mixed-system label gets its row number appended, so row 3's objective value goes to
    // "qrAntikAxia3".
    for (int r = 1; r <= L::MixedRows; ++r) {
        for (const auto& [label, field] : mixed)
            fill.SetText(QString::fromUtf16(label) + QString::number(r),
                         FormatAmountCell(image.Get(At(L::Mixed(r), field))));
    }
    fill.SetText(u"qrApodoxiTempAxias"_s, image.Get(L::ApodoxiTempAxias));
    // As the boxes show them, with their dots whether or not they were kept.
    for (const auto& [label, field] :
         {std::pair{u"qrFullAxia"_s, L::FullAxia}, std::pair{u"qrAxiaPosost"_s, L::AxiaPosost},
          std::pair{u"qrTimima"_s, L::Timima}})
        fill.SetText(label, DeclAmountRules::ShownStored(image.Get(field), field.capacity));
    fill.SetText(u"qrTropos"_s, image.Get(L::Tropos));
    // A cost of 0 is an empty box on the form and prints empty, on A4 and on A3 alike.
    for (const auto& [label, field] : {std::pair{u"qrKostosProipol"_s, L::KostosProipol},
                                       {u"qrKostosApolog"_s, L::KostosApolog}}) {
        // The test is only against zero, so a negative cost still prints, with two decimals.
        const double cost = image.Get(field);
        fill.SetText(label, cost != 0 ? FormatNumber(cost, 2) : QString());
    }
    fill.SetText(u"ql92"_s, MarkIf(image.Get(L::ApalFirst)));
    const qint32 katast = image.Get(L::Katast);
    // Marks at most one of ql93 to ql96, for choices 0 to 3; a value outside that range, such as
    // no choice made, marks none.
    for (int item = 0; item < 4; ++item)
        fill.SetText(u"ql%1"_s.arg(93 + item), MarkIf(katast == item));
    const qint32 tekna = image.Get(L::Tekna);
    // A count of 0 or less prints empty.
    fill.SetText(u"ql97"_s, tekna > 0 ? QString::number(tekna) : QString());
    fill.SetText(u"ql98"_s, MarkIf(image.Get(L::ApalAgrot)));
    return fill;
}

PageFill FillFmaPage3(const FmaRecord& fma) {
    PageFill fill;
    // Columns 1 and 2 are not filled on this page; its rows start at the address, column 3.
    for (int row = 1; row <= 2 * L::PartyCount; ++row) {
        // The four parts with their three blanks always, so an empty address is three blanks.
        fill.SetText(Row(row, 3),
                     QStringList{PartyText(fma, row, P::Odos), PartyText(fma, row, P::Num),
                                 PartyText(fma, row, P::TK), PartyText(fma, row, P::Dimos)}
                         .join(u' '));
        fill.SetText(Row(row, 4), PartyText(fma, row, P::Phone));
        fill.SetText(Row(row, 5), PartyText(fma, row, P::Birth));
        fill.SetText(Row(row, 6), PartyText(fma, row, P::Job));
        fill.SetText(Row(row, 7), PartyText(fma, row, P::DOY));
        fill.SetText(Row(row, 8), PartyText(fma, row, P::PK));
        fill.SetText(Row(row, 9), PartyText(fma, row, P::CK));
        fill.SetText(Row(row, 10), PartyText(fma, row, P::EP));
    }
    // Only the address and phone of representatives 3 and 4 appear here; their names are on page
    // 2.
    for (int k : {3, 4}) {
        fill.SetText(u"qrStoixeia%1Address"_s.arg(k), ContactText(fma, k, C::Address));
        fill.SetText(u"qrStoixeia%1Phone"_s.arg(k), ContactText(fma, k, C::Phone));
    }
    // The description as one paragraph, from the memo's first line.
    fill.SetText(u"QRM"_s, fma.image.Get(L::Details));
    return fill;
}

// Returns an empty fill, so no label on the page gets a text.
PageFill FillFmaPage4(const FmaRecord&) {
    return {};
}
