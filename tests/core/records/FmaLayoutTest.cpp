/*
 * Pins the FmaLayout record, its party and its contact slot to fixed offsets and lengths. Each
 * table pairs a span built from a layout constant, with the name it is reported under, against an
 * expected offset and length, and hands the whole array to ExpectSpans. Record sizes are asserted
 * alongside. A last test writes the description field through RecordImage and reads the raw bytes
 * back to show how text is padded and cut.
 */
#include <gtest/gtest.h>

#include <QList>

#include "common/LayoutSpans.h"
#include "common/TestSupport.h"
#include "core/records/FmaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Every offset below is typed in from the stored record's description, not from the layout.

TEST(FmaLayout, TheDeclarationsOwnFieldsLieAtTheStoredOffsets) {
    using namespace FmaLayout;
    // Repeated blocks are checked only at their first and last entries, whose offsets follow from
    // the stride: Contact(3) at 3546 + 2 × 127 = 3800, BuyerShare(5) at 4464 + 4 × 6 = 4488,
    // Age(10) at 7588 + 9 × 11 = 7687. Contact and Mixed spans are built by hand with the block
    // width. Mixed(2) starts at 8053, so TotalAxiaAC sits 24 bytes into it.
    const std::pair<LayoutSpan, std::pair<int, int>> fields[] = {
        {Span(DOY, "DOY"), {3510, 31}},
        {Span(Etos, "Etos"), {3541, 5}},
        {LayoutSpan{Contact(1), 127, "Contact1"}, {3546, 127}},
        {LayoutSpan{Contact(3), 127, "Contact3"}, {3800, 127}},
        {LayoutSpan{Contact(4), 127, "Contact4"}, {3927, 127}},
        {Span(Ypotikof, "Ypotikof"), {4054, 101}},
        {Span(EpikDiarkeia, "EpikDiarkeia"), {4155, 51}},
        {Span(EpikHmerominia, "EpikHmerominia"), {4206, 11}},
        {Span(EpikAFM, "EpikAFM"), {4217, 13}},
        {Span(EpikBigName, "EpikBigName"), {4230, 51}},
        {Span(FullAxia, "FullAxia"), {4308, 21}},
        {Span(AxiaPosost, "AxiaPosost"), {4329, 21}},
        {Span(Timima, "Timima"), {4350, 21}},
        {Span(Tropos, "Tropos"), {4392, 41}},
        {Span(ApalFirst, "ApalFirst"), {4433, 1}},
        {Span(Katast, "Katast"), {4434, 4}},
        {Span(Tekna, "Tekna"), {4438, 4}},
        {Span(ApalAgrot, "ApalAgrot"), {4442, 1}},
        {Span(Stremata, "Stremata"), {4443, 4}},
        {Span(StremataAxia, "StremataAxia"), {4447, 4}},
        {Span(NeosAgrot, "NeosAgrot"), {4451, 4}},
        {Span(PrevApal, "PrevApal"), {4455, 1}},
        {Span(PrevStremata, "PrevStremata"), {4456, 4}},
        {Span(PrevStremataAxia, "PrevStremataAxia"), {4460, 4}},
        {Span(BuyerShare(1), "BuyerShare1"), {4464, 6}},
        {Span(BuyerShare(5), "BuyerShare5"), {4488, 6}},
        {Span(SellerShare(1), "SellerShare1"), {4494, 6}},
        {Span(SellerShare(5), "SellerShare5"), {4518, 6}},
        {Span(Details, "Details"), {4588, 3000}},
        {Span(Age(1), "Age1"), {7588, 11}},
        {Span(Age(10), "Age10"), {7687, 11}},
        {Span(Oikopedo, "Oikopedo"), {7698, 11}},
        {Span(Agor(1), "Agor1"), {7709, 11}},
        {Span(Agor(5), "Agor5"), {7753, 11}},
        {Span(Pirosb, "Pirosb"), {7764, 11}},
        {Span(DilType, "DilType"), {7775, 4}},
        {Span(Ypoboli, "Ypoboli"), {7779, 4}},
        {Span(Adeia, "Adeia"), {7783, 31}},
        {Span(Poleodomia, "Poleodomia"), {7814, 31}},
        {Span(Ypoxreos, "Ypoxreos"), {7845, 41}},
        {Span(AFMYpoxreoy, "AFMYpoxreoy"), {7886, 13}},
        {Span(DOYEdras, "DOYEdras"), {7899, 31}},
        {Span(AAYpokat, "AAYpokat"), {7930, 11}},
        {Span(Stoixeia3FName, "Stoixeia3FName"), {7941, 41}},
        {Span(Stoixeia4FName, "Stoixeia4FName"), {7982, 41}},
        {LayoutSpan{Mixed(1), 30, "Mixed1"}, {8023, 30}},
        {LayoutSpan{Mixed(5), 30, "Mixed5"}, {8143, 30}},
        {Span(At(Mixed(2), FmaMixed::TotalAxiaAC), "Mixed2.TotalAxiaAC"), {8077, 6}},
        {Span(ApodoxiTempAxias, "ApodoxiTempAxias"), {8173, 52}},
        {Span(KostosProipol, "KostosProipol"), {8225, 6}},
        {Span(KostosApolog, "KostosApolog"), {8231, 6}},
    };
    ExpectSpans(fields);
    // The last listed field ends at 8231 + 6 = 8237, well short of 8688, so the total size is
    // asserted on its own.
    EXPECT_EQ(Size, 8688);
}

TEST(FmaLayout, APartyAndAContactSlotKeepTheirStoredFields) {
    using namespace FmaParty;
    // Both rows are packed with no gaps: each field starts where the one before ends, e.g. Name at
    // 4 + 41 = 45. The last field ends exactly at the size: AFM 338 + 13 = 351, C.Phone 111 + 16 =
    // 127.
    const std::pair<LayoutSpan, std::pair<int, int>> party[] = {
        {Span(Code, "Code"), {0, 4}},
        {Span(BigName, "BigName"), {4, 41}},
        {Span(Name, "Name"), {45, 16}},
        {Span(FName, "FName"), {61, 16}},
        {Span(SName, "SName"), {77, 16}},
        {Span(Genos, "Genos"), {93, 41}},
        {Span(Odos, "Odos"), {134, 31}},
        {Span(Num, "Num"), {165, 8}},
        {Span(TK, "TK"), {173, 7}},
        {Span(Dimos, "Dimos"), {180, 31}},
        {Span(DimDiam, "DimDiam"), {211, 31}},
        {Span(Phone, "Phone"), {242, 16}},
        {Span(Birth, "Birth"), {258, 11}},
        {Span(Job, "Job"), {269, 21}},
        {Span(DOY, "DOY"), {290, 21}},
        {Span(PK, "PK"), {311, 9}},
        {Span(CK, "CK"), {320, 9}},
        {Span(EP, "EP"), {329, 9}},
        {Span(AFM, "AFM"), {338, 13}},
        {Span(FmaContact::BigName, "C.BigName"), {0, 41}},
        {Span(FmaContact::Name, "C.Name"), {41, 16}},
        {Span(FmaContact::AFM, "C.AFM"), {57, 13}},
        {Span(FmaContact::Address, "C.Address"), {70, 41}},
        {Span(FmaContact::Phone, "C.Phone"), {111, 16}},
    };
    ExpectSpans(party);
    EXPECT_EQ(Size, 351);
    // 127 is also the stride used for Contact(n) in the first test.
    EXPECT_EQ(FmaContact::Size, 127);
}

// The description has no length byte: zeros after the text, cut at the field's end.
TEST(FmaLayout, TheDescriptionFillsItsBytesAndEndsAtTheFirstZero) {
    RecordImage image(FmaLayout::Size);
    // The field is filled with 'x' first, so any zeros seen after the text must have been written
    // by the Set below.
    image.Set(BytesField{4588, 3000}, QByteArray(3000, 'x'));
    image.Set(FmaLayout::Details, u"Οικόπεδο"_s);
    const QByteArray bytes = image.bytes().mid(4588, 3000);
    // Eight letters give eight bytes, one per letter, and each of the remaining 2992 bytes is
    // zero.
    EXPECT_EQ(bytes.left(8), QByteArray("\xCF\xE9\xEA\xFC\xF0\xE5\xE4\xEF"));
    EXPECT_EQ(bytes.mid(8), QByteArray(2992, '\0'));
    EXPECT_EQ(image.Get(FmaLayout::Details), u"Οικόπεδο"_s);

    // 3005 letters come back as 3000, because Set cuts at 4588 + 3000 = 7588, which is where
    // Age(1) starts in the table above.
    image.Set(FmaLayout::Details, QString(3005, u'α'));
    EXPECT_EQ(image.Get(FmaLayout::Details), QString(3000, u'α'));
    EXPECT_EQ(quint8(image.bytes()[7588]), 0); // the first age's length byte untouched
}
