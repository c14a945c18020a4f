#include <gtest/gtest.h>

#include <QList>

#include "common/TestSupport.h"
#include "core/records/FmaLayout.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

// Every offset below is typed in from the stored record's description, not from the layout.

namespace {

struct Span {
    int offset;
    int width;
    const char* name;
};

Span S(TextField f, const char* name) {
    return {f.offset, f.capacity + 1, name};
}
Span S(Int32Field f, const char* name) {
    return {f.offset, 4, name};
}
Span S(BoolField f, const char* name) {
    return {f.offset, 1, name};
}
Span S(Real48Field f, const char* name) {
    return {f.offset, 6, name};
}
Span S(ZeroTextField f, const char* name) {
    return {f.offset, f.size, name};
}

} // namespace

TEST(FmaLayout, TheDeclarationsOwnFieldsLieAtTheStoredOffsets) {
    using namespace FmaLayout;
    const std::pair<Span, Span> fields[] = {
        {S(DOY, "DOY"), {3510, 31, "DOY"}},
        {S(Etos, "Etos"), {3541, 5, "Etos"}},
        {{Contact(1), 127, "Contact1"}, {3546, 127, "Contact1"}},
        {{Contact(3), 127, "Contact3"}, {3800, 127, "Contact3"}},
        {{Contact(4), 127, "Contact4"}, {3927, 127, "Contact4"}},
        {S(Ypotikof, "Ypotikof"), {4054, 101, "Ypotikof"}},
        {S(EpikDiarkeia, "EpikDiarkeia"), {4155, 51, "EpikDiarkeia"}},
        {S(EpikHmerominia, "EpikHmerominia"), {4206, 11, "EpikHmerominia"}},
        {S(EpikAFM, "EpikAFM"), {4217, 13, "EpikAFM"}},
        {S(EpikBigName, "EpikBigName"), {4230, 51, "EpikBigName"}},
        {S(FullAxia, "FullAxia"), {4308, 21, "FullAxia"}},
        {S(AxiaPosost, "AxiaPosost"), {4329, 21, "AxiaPosost"}},
        {S(Timima, "Timima"), {4350, 21, "Timima"}},
        {S(Tropos, "Tropos"), {4392, 41, "Tropos"}},
        {S(ApalFirst, "ApalFirst"), {4433, 1, "ApalFirst"}},
        {S(Katast, "Katast"), {4434, 4, "Katast"}},
        {S(Tekna, "Tekna"), {4438, 4, "Tekna"}},
        {S(ApalAgrot, "ApalAgrot"), {4442, 1, "ApalAgrot"}},
        {S(Stremata, "Stremata"), {4443, 4, "Stremata"}},
        {S(StremataAxia, "StremataAxia"), {4447, 4, "StremataAxia"}},
        {S(NeosAgrot, "NeosAgrot"), {4451, 4, "NeosAgrot"}},
        {S(PrevApal, "PrevApal"), {4455, 1, "PrevApal"}},
        {S(PrevStremata, "PrevStremata"), {4456, 4, "PrevStremata"}},
        {S(PrevStremataAxia, "PrevStremataAxia"), {4460, 4, "PrevStremataAxia"}},
        {S(BuyerShare(1), "BuyerShare1"), {4464, 6, "BuyerShare1"}},
        {S(BuyerShare(5), "BuyerShare5"), {4488, 6, "BuyerShare5"}},
        {S(SellerShare(1), "SellerShare1"), {4494, 6, "SellerShare1"}},
        {S(SellerShare(5), "SellerShare5"), {4518, 6, "SellerShare5"}},
        {S(Details, "Details"), {4588, 3000, "Details"}},
        {S(Age(1), "Age1"), {7588, 11, "Age1"}},
        {S(Age(10), "Age10"), {7687, 11, "Age10"}},
        {S(Oikopedo, "Oikopedo"), {7698, 11, "Oikopedo"}},
        {S(Agor(1), "Agor1"), {7709, 11, "Agor1"}},
        {S(Agor(5), "Agor5"), {7753, 11, "Agor5"}},
        {S(Pirosb, "Pirosb"), {7764, 11, "Pirosb"}},
        {S(DilType, "DilType"), {7775, 4, "DilType"}},
        {S(Ypoboli, "Ypoboli"), {7779, 4, "Ypoboli"}},
        {S(Adeia, "Adeia"), {7783, 31, "Adeia"}},
        {S(Poleodomia, "Poleodomia"), {7814, 31, "Poleodomia"}},
        {S(Ypoxreos, "Ypoxreos"), {7845, 41, "Ypoxreos"}},
        {S(AFMYpoxreoy, "AFMYpoxreoy"), {7886, 13, "AFMYpoxreoy"}},
        {S(DOYEdras, "DOYEdras"), {7899, 31, "DOYEdras"}},
        {S(AAYpokat, "AAYpokat"), {7930, 11, "AAYpokat"}},
        {S(Stoixeia3FName, "Stoixeia3FName"), {7941, 41, "Stoixeia3FName"}},
        {S(Stoixeia4FName, "Stoixeia4FName"), {7982, 41, "Stoixeia4FName"}},
        {{Mixed(1), 30, "Mixed1"}, {8023, 30, "Mixed1"}},
        {{Mixed(5), 30, "Mixed5"}, {8143, 30, "Mixed5"}},
        {S(At(Mixed(2), FmaMixed::TotalAxiaAC), "Mixed2.TotalAxiaAC"), {8077, 6, "Mixed2.AC"}},
        {S(ApodoxiTempAxias, "ApodoxiTempAxias"), {8173, 52, "ApodoxiTempAxias"}},
        {S(KostosProipol, "KostosProipol"), {8225, 6, "KostosProipol"}},
        {S(KostosApolog, "KostosApolog"), {8231, 6, "KostosApolog"}},
    };
    for (const auto& [actual, stored] : fields) {
        EXPECT_EQ(actual.offset, stored.offset) << actual.name;
        EXPECT_EQ(actual.width, stored.width) << actual.name;
    }
    EXPECT_EQ(Size, 8688);
}

TEST(FmaLayout, APartyAndAContactSlotKeepTheirStoredFields) {
    using namespace FmaParty;
    const std::pair<Span, Span> party[] = {
        {S(Code, "Code"), {0, 4, ""}},
        {S(BigName, "BigName"), {4, 41, ""}},
        {S(Name, "Name"), {45, 16, ""}},
        {S(FName, "FName"), {61, 16, ""}},
        {S(SName, "SName"), {77, 16, ""}},
        {S(Genos, "Genos"), {93, 41, ""}},
        {S(Odos, "Odos"), {134, 31, ""}},
        {S(Num, "Num"), {165, 8, ""}},
        {S(TK, "TK"), {173, 7, ""}},
        {S(Dimos, "Dimos"), {180, 31, ""}},
        {S(DimDiam, "DimDiam"), {211, 31, ""}},
        {S(Phone, "Phone"), {242, 16, ""}},
        {S(Birth, "Birth"), {258, 11, ""}},
        {S(Job, "Job"), {269, 21, ""}},
        {S(DOY, "DOY"), {290, 21, ""}},
        {S(PK, "PK"), {311, 9, ""}},
        {S(CK, "CK"), {320, 9, ""}},
        {S(EP, "EP"), {329, 9, ""}},
        {S(AFM, "AFM"), {338, 13, ""}},
        {S(FmaContact::BigName, "C.BigName"), {0, 41, ""}},
        {S(FmaContact::Name, "C.Name"), {41, 16, ""}},
        {S(FmaContact::AFM, "C.AFM"), {57, 13, ""}},
        {S(FmaContact::Address, "C.Address"), {70, 41, ""}},
        {S(FmaContact::Phone, "C.Phone"), {111, 16, ""}},
    };
    for (const auto& [actual, stored] : party) {
        EXPECT_EQ(actual.offset, stored.offset) << actual.name;
        EXPECT_EQ(actual.width, stored.width) << actual.name;
    }
    EXPECT_EQ(Size, 351);
    EXPECT_EQ(FmaContact::Size, 127);
}

// The description has no length byte: zeros after the text, cut at the field's end.
TEST(FmaLayout, TheDescriptionFillsItsBytesAndEndsAtTheFirstZero) {
    RecordImage image(FmaLayout::Size);
    image.Set(BytesField{4588, 3000}, QByteArray(3000, 'x'));
    image.Set(FmaLayout::Details, u"Οικόπεδο"_s);
    const QByteArray bytes = image.bytes().mid(4588, 3000);
    EXPECT_EQ(bytes.left(8), QByteArray("\xCF\xE9\xEA\xFC\xF0\xE5\xE4\xEF"));
    EXPECT_EQ(bytes.mid(8), QByteArray(2992, '\0'));
    EXPECT_EQ(image.Get(FmaLayout::Details), u"Οικόπεδο"_s);

    image.Set(FmaLayout::Details, QString(3005, u'α'));
    EXPECT_EQ(image.Get(FmaLayout::Details), QString(3000, u'α'));
    EXPECT_EQ(quint8(image.bytes()[7588]), 0); // the first age's length byte untouched
}
