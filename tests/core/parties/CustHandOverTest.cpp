/*
 * Tests PutCustToForm, which copies a party row into one party slot of a form. The slot is chosen
 * from the form's object name, the tab in front in its page control and, for some forms, the index
 * argument. Row builds a party from field/value pairs. Full fills every field the hand-over reads
 * with its own name, so each box's text reveals the field it came from. SetTab puts a tab in front
 * before the call, and results are read back with BoxText and CodeValue.
 */
#include <QTabWidget>
#include <gtest/gtest.h>

#include "core/parties/CustHandOver.h"
#include "core/parties/CustRow.h"
#include "core/parties/PartiesFixture.h"

namespace {

// Only the listed fields are set, so Row({{"BigName", "ΑΛΛΟΣ"}}) has no Code.
CustRow Row(std::initializer_list<std::pair<const char*, const char*>> fields) {
    CustRow row;
    for (const auto& [field, value] : fields)
        row.Set(QLatin1String(field), QString::fromUtf8(value));
    return row;
}

// A party with every field the hand-over reads, each holding its own name's text.
CustRow Full() {
    CustRow row;
    for (const char* field : {"BigName",    "Name",     "FName",    "AFM",   "HOdos",  "HNum",
                              "HDimDiam",   "HZip",     "HPhone",   "ArT",   "Job",    "DOY",
                              "SName",      "FBigName", "SBigName", "Genos", "HDimos", "BirthDate",
                              "BirthPlace", "JOdos",    "JNum",     "JZip",  "JDimos", "JDimDiam"})
        row.Set(QLatin1String(field), QLatin1String(field));
    // A nonzero Code lets CodeValue tell a filled slot (57) from an untouched one (0).
    row.Set(u"Code"_s, u"57"_s);
    return row;
}

void SetTab(QWidget* form, const QString& pages, int tab) {
    // The page control is looked up without a null check, so callers pass only names the form has.
    FindByName<QTabWidget>(form, pages)->setCurrentIndex(tab);
}

} // namespace

// Every value sheet and building sheet name fills the slot of the persons' tab in front,
// whatever the index says.
TEST(PutCustToForm, ValueSheetsFillTheSlotOfTheTabInFront) {
    // With tab 2 in front, slot 3 is filled and index 1 is ignored. Address and zip boxes join two
    // fields. For the simple boxes the expected text drops the "ed" prefix and the slot digit, so
    // edFName3 gives FName. Slot 1 stays empty.
    for (const char* name :
         {"fiFYAA1", "fiFYAA2", "fiFYAA3", "fiFYAA4", "fiFYAA5", "fiAAGHS", "fiK1", "fiK2", "fiK3",
          "fiK4", "fiK5", "fiK6", "fiK7", "fiK8", "fiK9"}) {
        SCOPED_TRACE(name);
        auto form = forms::ValueSheet(QLatin1String(name));
        SetTab(form.get(), u"PageControl2"_s, 2);
        PutCustToForm(Full(), form.get(), 1);
        EXPECT_EQ(CodeValue(form.get(), u"edCustCode3"_s), 57);
        EXPECT_EQ(BoxText(form.get(), u"edBigName3"_s), u"BigName"_s);
        EXPECT_EQ(BoxText(form.get(), u"edAdress3"_s), u"HOdos HNum"_s);
        EXPECT_EQ(BoxText(form.get(), u"edZipCity3"_s), u"HDimDiam HZip"_s);
        EXPECT_EQ(BoxText(form.get(), u"edPhone3"_s), u"HPhone"_s);
        EXPECT_EQ(BoxText(form.get(), u"edTaytNum3"_s), u"ArT"_s);
        EXPECT_EQ(BoxText(form.get(), u"edDOYEisod3"_s), u"DOY"_s);
        for (const char* box : {"edName3", "edFName3", "edAFM3", "edJob3"})
            EXPECT_EQ(BoxText(form.get(), QLatin1String(box)),
                      QString(QLatin1String(box)).mid(2).chopped(1));
        EXPECT_EQ(CodeValue(form.get(), u"edCustCode1"_s), 0);
        EXPECT_EQ(BoxText(form.get(), u"edBigName1"_s), QString());
    }
}

TEST(PutCustToForm, TheAddressJoinsStreetAndNumberWithOneBlank) {
    auto form = forms::ValueSheet(u"fiFYAA1"_s);
    // The tab starts at 0, so index 0 fills slot 1. Street and number join as "ΑΘΗΝΑΣ 12", and
    // area and zip join as "ΚΕΝΤΡΟ 10432"-style text, here "ΚΕΝΤΡΟ 10431".
    PutCustToForm(Row({{"HOdos", "ΑΘΗΝΑΣ"},
                       {"HNum", "12"},
                       {"HDimDiam", "ΚΕΝΤΡΟ"},
                       {"HZip", "10431"},
                       {"Code", "3"}}),
                  form.get(), 0);
    EXPECT_EQ(BoxText(form.get(), u"edAdress1"_s), u"ΑΘΗΝΑΣ 12"_s);
    EXPECT_EQ(BoxText(form.get(), u"edZipCity1"_s), u"ΚΕΝΤΡΟ 10431"_s);
}

// pgFMA tab 1 with pgAgorastes tab 1 fills buyer 2, and pgFMA tab 2 with pgPolites tab 4 fills
// seller 5. With a father's name, Genos takes FBigName and the SName box empties. With only a
// spouse's name, Genos takes SBigName and the FName box empties. With neither, the typed Genos
// stays, which is why every Genos box is prefilled.
TEST(PutCustToForm, TransferBuyersAndSellersAndTheGenosRule) {
    const struct {
        const char* fName;
        const char* sName;
        const char* genos;    // expected Genos box
        const char* fNameBox; // expected FName box
        const char* sNameBox; // expected SName box
    } cases[] = {
        // The father's name wins and the spouse's name box is emptied.
        {"ΓΕΩΡΓΙΟΣ", "ΜΑΡΙΑ", "ΠΑΤΡΟΣ", "ΓΕΩΡΓΙΟΣ", ""},
        // Only a spouse: the family name is the spouse's, the father's name box emptied.
        {"", "ΜΑΡΙΑ", "ΣΥΖΥΓΟΥ", "", "ΜΑΡΙΑ"},
        // Neither: the family name keeps what was typed.
        {"", "", "ΠΛΗΚΤΡΟΛΟΓΗΜΕΝΟ", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.genos);
        const CustRow party = Row({{"Code", "8"},
                                   {"AFM", "099999999"},
                                   {"BigName", "ΟΝΟΜΑ"},
                                   {"FName", c.fName},
                                   {"SName", c.sName},
                                   {"FBigName", "ΠΑΤΡΟΣ"},
                                   {"SBigName", "ΣΥΖΥΓΟΥ"},
                                   {"HOdos", "ΟΔΟΣ"},
                                   {"HZip", "11111"},
                                   {"BirthDate", "1/1/1960"},
                                   {"DOY", "Δ.Ο.Υ. ΔΟΚΙΜΗΣ"}});
        auto form = forms::Transfer();
        for (const char* side : {"Ag", "P"}) {
            for (int n = 1; n <= 5; ++n)
                FindByName<QLineEdit>(form.get(), u"ed%1Genos%2"_s.arg(QLatin1String(side)).arg(n))
                    ->setText(u"ΠΛΗΚΤΡΟΛΟΓΗΜΕΝΟ"_s);
        }
        SetTab(form.get(), u"pgFMA"_s, 1);
        SetTab(form.get(), u"pgAgorastes"_s, 1);
        PutCustToForm(party, form.get(), 0);
        EXPECT_EQ(CodeValue(form.get(), u"edAgCode2"_s), 8);
        EXPECT_EQ(BoxText(form.get(), u"edAgGenos2"_s), QString::fromUtf8(c.genos));
        EXPECT_EQ(BoxText(form.get(), u"edAgFName2"_s), QString::fromUtf8(c.fNameBox));
        EXPECT_EQ(BoxText(form.get(), u"edAgSName2"_s), QString::fromUtf8(c.sNameBox));
        EXPECT_EQ(BoxText(form.get(), u"edAgOdos2"_s), u"ΟΔΟΣ"_s);
        EXPECT_EQ(BoxText(form.get(), u"edAgTK2"_s), u"11111"_s);
        EXPECT_EQ(BoxText(form.get(), u"edAgBirth2"_s), u"1/1/1960"_s);
        EXPECT_EQ(BoxText(form.get(), u"edAgDOY2"_s), u"Δ.Ο.Υ. ΔΟΚΙΜΗΣ"_s);
        EXPECT_EQ(CodeValue(form.get(), u"edPCode2"_s), 0);

        SetTab(form.get(), u"pgFMA"_s, 2);
        SetTab(form.get(), u"pgPolites"_s, 4);
        PutCustToForm(party, form.get(), 0);
        EXPECT_EQ(CodeValue(form.get(), u"edPCode5"_s), 8);
        EXPECT_EQ(BoxText(form.get(), u"edPAFM5"_s), u"099999999"_s);
        EXPECT_EQ(BoxText(form.get(), u"edPGenos5"_s), QString::fromUtf8(c.genos));
    }
}

TEST(PutCustToForm, TransferWithItsGeneralTabInFrontGetsNothing) {
    // The transfer's default tab is the general one, so neither buyer nor seller 1 receives a
    // code.
    auto form = forms::Transfer();
    PutCustToForm(Full(), form.get(), 1);
    for (const char* box : {"edAgCode1", "edPCode1"})
        EXPECT_EQ(CodeValue(form.get(), QLatin1String(box)), 0);
    EXPECT_EQ(BoxText(form.get(), u"edAgBigName1"_s), QString());
}

// Index 2 selects the edDor2 slot, and its boxes D1 to D20 take fields in the order of expected.
// D8 keeps the typed relation and D21 takes the code. Index 3 names no party and fills nothing.
TEST(PutCustToForm, GiftFillsThePartyOfTheIndexAndLeavesD8) {
    auto form = forms::Gift();
    FindByName<QLineEdit>(form.get(), u"edDor2D8"_s)->setText(u"ΣΧΕΣΗ"_s);
    PutCustToForm(Full(), form.get(), 2);
    const char* expected[] = {"AFM",  "BigName", "Name",     "FName",      "SName",
                              "DOY",  "HPhone",  "ΣΧΕΣΗ",    "HOdos",      "HNum",
                              "HZip", "HDimos",  "HDimDiam", "JOdos",      "JNum",
                              "JZip", "JDimos",  "JDimDiam", "BirthPlace", "BirthDate"};
    for (int d = 1; d <= 20; ++d)
        EXPECT_EQ(BoxText(form.get(), u"edDor2D%1"_s.arg(d)), QString::fromUtf8(expected[d - 1]))
            << d;
    EXPECT_EQ(CodeValue(form.get(), u"edDor2D21"_s), 57);
    EXPECT_EQ(CodeValue(form.get(), u"edDor1D21"_s), 0);
    // An index that names no party fills nothing.
    PutCustToForm(Full(), form.get(), 3);
    EXPECT_EQ(BoxText(form.get(), u"edDor1D1"_s), QString());
}

// On the first tab the deceased slot edKlir1 is filled whatever the index, D7 keeps the typed date
// of death and D20 takes the code. With pgKlir tab 1, index 4 fills heir 4's boxes _2 to _14 and
// the code in _18, while heir 3 stays empty.
TEST(PutCustToForm, InheritanceDeceasedKeepsTheDateOfDeathAndHeirsGoByIndex) {
    auto form = forms::Inheritance();
    FindByName<QLineEdit>(form.get(), u"edKlir1D7"_s)->setText(u"01/02/2020"_s);
    PutCustToForm(Full(), form.get(), 4);
    const char* deceased[] = {"AFM",    "BigName",    "Name",       "FName",    "SName",
                              "Genos",  "01/02/2020", "HOdos",      "HNum",     "HZip",
                              "HDimos", "HDimDiam",   "JOdos",      "JNum",     "JZip",
                              "JDimos", "JDimDiam",   "BirthPlace", "BirthDate"};
    for (int d = 1; d <= 19; ++d)
        EXPECT_EQ(BoxText(form.get(), u"edKlir1D%1"_s.arg(d)), QString::fromUtf8(deceased[d - 1]))
            << d;
    EXPECT_EQ(CodeValue(form.get(), u"edKlir1D20"_s), 57);
    EXPECT_EQ(CodeValue(form.get(), u"edKlir4_18"_s), 0);

    SetTab(form.get(), u"pgKlir"_s, 1);
    PutCustToForm(Full(), form.get(), 4);
    const char* heir[] = {"AFM",  "BigName", "Name",     "FName",  "SName",     "HOdos", "HNum",
                          "HZip", "HDimos",  "HDimDiam", "HPhone", "BirthDate", "DOY"};
    for (int k = 2; k <= 14; ++k)
        EXPECT_EQ(BoxText(form.get(), u"edKlir4_%1"_s.arg(k)), QString::fromUtf8(heir[k - 2])) << k;
    EXPECT_EQ(CodeValue(form.get(), u"edKlir4_18"_s), 57);
    EXPECT_EQ(BoxText(form.get(), u"edKlir3_3"_s), QString());
}

// Names are compared with case: "fiK" is not in "fiklironomies", and a sheet's name decides,
// not its class. A form that lacks a page control or a box gets what it has, and no failure.
TEST(PutCustToForm, NamesDecideWithCaseAndMissingComponentsArePassedOver) {
    // Named "fiklironomies", this value sheet is not matched as one by the case-sensitive "fiK"
    // test, so its value-sheet slot stays empty.
    auto inheritance = forms::ValueSheet(u"fiklironomies"_s);
    PutCustToForm(Full(), inheritance.get(), 1);
    EXPECT_EQ(CodeValue(inheritance.get(), u"edCustCode1"_s), 0);

    auto other = forms::ValueSheet(u"fiSomethingElse"_s);
    PutCustToForm(Full(), other.get(), 1);
    EXPECT_EQ(BoxText(other.get(), u"edBigName1"_s), QString());

    // A bare widget carrying each form name has no page control and no boxes, so every call must
    // return without touching anything.
    QWidget bare;
    for (const char* name : {"fiFYAA1", "fiK4", "fiFMA", "fiGonikes", "fiklironomies"}) {
        bare.setObjectName(QLatin1String(name));
        PutCustToForm(Full(), &bare, 1);
    }

    // With edJob1 and edCustCode1 deleted, the remaining boxes of the slot are still filled.
    auto sparse = forms::ValueSheet(u"fiFYAA2"_s);
    delete FindByName<QLineEdit>(sparse.get(), u"edJob1"_s);
    delete FindByName<QLineEdit>(sparse.get(), u"edCustCode1"_s);
    PutCustToForm(Full(), sparse.get(), 1);
    EXPECT_EQ(BoxText(sparse.get(), u"edBigName1"_s), u"BigName"_s);

    // A tab beyond the persons' tabs has no slot.
    SetTab(sparse.get(), u"PageControl2"_s, 4);
    PutCustToForm(Row({{"BigName", "ΑΛΛΟΣ"}}), sparse.get(), 1);
    EXPECT_EQ(BoxText(sparse.get(), u"edBigName4"_s), QString());

    // A null form is accepted and fills nothing.
    PutCustToForm(Full(), nullptr, 1);
}
