#include <set>
#include <tuple>

#include "core/records/EntypaFixtures.h"
#include "core/records/EntypaRecords.h"

using namespace entypa;

namespace {

using Refresh = StoreTest;

// The register's text fields, each holding its own name over and over, so that a slot field
// shows where its text came from and how far it was cut.
const QStringList kRegisterTexts = {
    u"AFM"_s,      u"ArT"_s,      u"BigName"_s, u"Name"_s,   u"Genos"_s,     u"FBigName"_s,
    u"FName"_s,    u"SBigName"_s, u"SName"_s,   u"HDimos"_s, u"HDimDiam"_s,  u"HOdos"_s,
    u"HNum"_s,     u"HZip"_s,     u"HPhone"_s,  u"Job"_s,    u"JDimos"_s,    u"JDimDiam"_s,
    u"JOdos"_s,    u"JNum"_s,     u"JZip"_s,    u"DOY"_s,    u"BirthDate"_s, u"BirthPlace"_s,
    u"MBigName"_s, u"MName"_s,    u"HNomos"_s,  u"JNomos"_s};

QString Own(const QString& field) {
    return (field + u"·"_s).repeated(8).left(40);
}

QHash<QString, QString> EveryField() {
    QHash<QString, QString> fields;
    for (const QString& f : kRegisterTexts)
        fields.insert(f, Own(f));
    return fields;
}

struct Expect {
    TextField field;
    QString text; // before the cut
};

// Checks the slot's texts and that no byte outside them changed.
void ExpectRefreshed(const QByteArray& before, const RecordImage& after, int slot,
                     const std::vector<Expect>& texts, int codeOffset, qint32 code) {
    std::set<int> written;
    for (const Expect& e : texts) {
        const QString cut = e.text.left(e.field.capacity);
        EXPECT_EQ(after.Get(At(slot, e.field)), cut) << "at " << e.field.offset;
        for (int i = 0; i <= cut.size(); ++i)
            written.insert(slot + e.field.offset + i);
    }
    EXPECT_EQ(after.Get(Int32Field{slot + codeOffset}), code);
    for (int i = 0; i < 4; ++i)
        written.insert(slot + codeOffset + i);
    for (int i = 0; i < after.size(); ++i)
        if (!written.count(i) && after.bytes()[i] != before[i]) {
            ADD_FAILURE() << "byte " << i << " (slot offset " << i - slot << ") changed";
            return;
        }
}

} // namespace

// Every slot layout takes each register field into its place, cut to its width, and leaves
// every other byte of the record as saved. Each record carries one party (code 7) in the
// slot under test; the register also holds parties the other slots do not name.
TEST_F(Refresh, EverySlotLayoutTakesTheRegisterFieldsIntoTheirPlaces) {
    AddParty(7, EveryField());
    AddParty(8, {{u"BigName"_s, u"ΑΛΛΟΣ"_s}});
    // The layouts as the records' users know them, written out here on their own so that a
    // wrong offset in the store's layouts shows.
    const auto from = [](std::initializer_list<std::tuple<int, int, const char*>> fields) {
        std::vector<Expect> out;
        for (const auto& [offset, capacity, field] : fields)
            out.push_back({{offset, capacity}, Own(QString::fromLatin1(field))});
        return out;
    };
    std::vector<Expect> person = from({{4, 40, "BigName"},
                                       {45, 15, "Name"},
                                       {61, 15, "FName"},
                                       {77, 12, "AFM"},
                                       {142, 16, "HPhone"},
                                       {159, 8, "ArT"},
                                       {168, 25, "Job"},
                                       {194, 25, "DOY"}});
    person.push_back({{90, 30}, Own(u"HOdos"_s) + u" "_s + Own(u"HNum"_s)});
    person.push_back({{121, 20}, Own(u"HDimDiam"_s) + u" "_s + Own(u"HZip"_s)});
    const std::vector<Expect> fma = from({{4, 40, "BigName"},
                                          {45, 15, "Name"},
                                          {61, 15, "FName"},
                                          {77, 15, "SName"},
                                          {93, 40, "FBigName"},
                                          {134, 30, "HOdos"},
                                          {165, 7, "HNum"},
                                          {173, 6, "HZip"},
                                          {180, 30, "HDimos"},
                                          {211, 30, "HDimDiam"},
                                          {242, 15, "HPhone"},
                                          {258, 10, "BirthDate"},
                                          {269, 20, "Job"},
                                          {290, 20, "DOY"},
                                          {338, 12, "AFM"}});
    const std::vector<Expect> gonikes = from({{0, 12, "AFM"},
                                              {13, 40, "BigName"},
                                              {54, 15, "Name"},
                                              {70, 15, "FName"},
                                              {86, 15, "SName"},
                                              {102, 30, "DOY"},
                                              {133, 15, "HPhone"},
                                              {170, 40, "HOdos"},
                                              {211, 10, "HNum"},
                                              {222, 6, "HZip"},
                                              {229, 40, "HDimos"},
                                              {270, 40, "HDimDiam"},
                                              {311, 40, "JOdos"},
                                              {352, 10, "JNum"},
                                              {363, 6, "JZip"},
                                              {370, 40, "JDimos"},
                                              {411, 40, "JDimDiam"},
                                              {452, 40, "BirthPlace"},
                                              {493, 10, "BirthDate"}});
    const std::vector<Expect> deceased = from({{55, 12, "AFM"},
                                               {68, 40, "BigName"},
                                               {109, 15, "Name"},
                                               {125, 15, "FName"},
                                               {141, 15, "SName"},
                                               {157, 30, "Genos"},
                                               {199, 40, "HOdos"},
                                               {240, 10, "HNum"},
                                               {251, 6, "HZip"},
                                               {258, 40, "HDimos"},
                                               {299, 40, "HDimDiam"},
                                               {340, 40, "JOdos"},
                                               {381, 10, "JNum"},
                                               {392, 6, "JZip"},
                                               {399, 40, "JDimos"},
                                               {440, 40, "JDimDiam"},
                                               {481, 40, "BirthPlace"},
                                               {522, 40, "BirthDate"}});
    const std::vector<Expect> heir = from({{3, 12, "AFM"},
                                           {16, 40, "BigName"},
                                           {57, 15, "Name"},
                                           {73, 15, "FName"},
                                           {89, 15, "SName"},
                                           {105, 30, "HOdos"},
                                           {136, 7, "HNum"},
                                           {144, 6, "HZip"},
                                           {151, 40, "HDimos"},
                                           {192, 40, "HDimDiam"},
                                           {233, 15, "HPhone"},
                                           {249, 10, "BirthDate"},
                                           {260, 30, "DOY"}});

    const struct {
        const char* kind;
        int slot;
        int codeOffset;
        const std::vector<Expect>& texts;
    } cases[] = {
        {"FYAA", 1718, 0, person},
        {"FYAA", 1718 + 3 * 283, 0, person},
        {"KAPA", 1567 + 283, 0, person},
        {"AAGHS", 357 + 2 * 283, 0, person},
        {"fma", 0, 0, fma},
        {"fma", 1755 + 4 * 351, 0, fma},
        {"Gonik", 73, 504, gonikes},
        {"Gonik", 581, 504, gonikes},
        {"klir", 0, 563, deceased},
        {"klir", 1082, 337, heir},
        {"klir", 1082 + 4 * 341, 337, heir},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " slot at " + std::to_string(c.slot));
        const Kind& k = KindNamed(c.kind);
        // The pattern has no zero byte, so the other slots' codes are far beyond the
        // register's.
        k.Image().Assign(Pattern(k.Image().size(), c.slot % 97));
        k.Image().Set(Int32Field{c.slot + c.codeOffset}, 7);
        const QByteArray before = k.Image().bytes();
        const qint32 key = SaveNew(k);
        ASSERT_TRUE(Load(k, key));
        ExpectRefreshed(before, k.Image(), c.slot, c.texts, c.codeOffset, 7);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// A party renamed in the register shows renamed when the sheet is opened again, also after it
// was deleted from the register; a slot with code 0 or with a code the register no longer
// holds keeps what was saved. The register stays open afterwards, idle, for the next load.
TEST_F(Refresh, ReopenedSheetShowsTheRegisterNowAndKeepsWhatItCannotFind) {
    AddParty(5, {{u"BigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s}, {u"Name"_s, u"ΓΙΩΡΓΟΣ"_s}});
    FyaaRecord& rec = Core().CurFyaa;
    const auto slot = [](int n) { return FyaaLayout::Persons + SheetPerson::Size * (n - 1); };
    const auto fill = [&](int n, qint32 code, const QString& name) {
        rec.image.Set(At(slot(n), SheetPerson::Code), code);
        rec.image.Set(At(slot(n), SheetPerson::BigName), name);
        rec.image.Set(At(slot(n), SheetPerson::Pososto), u"1/2"_s);
        rec.image.Set(At(slot(n), SheetPerson::Kyriotita), 2);
        rec.image.Set(At(slot(n), SheetPerson::Axia), u"12.345,67"_s);
    };
    fill(1, 0, u"ΧΩΡΙΣ ΚΩΔΙΚΟ"_s);
    fill(2, 5, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s);
    fill(3, 77, u"ΔΙΑΓΡΑΜΜΕΝΟΣ"_s);
    const QByteArray saved = rec.image.bytes();
    const qint32 key = SaveNew(KindNamed("FYAA"));

    SetPartyField(5, u"BigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    SetPartyField(5, u"IsActive"_s, u"0"_s);
    ASSERT_TRUE(Load(KindNamed("FYAA"), key));
    EXPECT_EQ(rec.image.Get(At(slot(2), SheetPerson::BigName)), u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
    EXPECT_EQ(rec.image.Get(At(slot(2), SheetPerson::Name)), u"ΓΙΩΡΓΟΣ"_s);
    // The sheet's own part of the slot stays.
    const int own = SheetPerson::Pososto.offset, ownSize = SheetPerson::Size - own;
    EXPECT_EQ(rec.image.Get(BytesField{slot(2) + own, ownSize}), saved.mid(slot(2) + own, ownSize));
    for (const int n : {1, 3, 4})
        EXPECT_EQ(rec.image.Get(BytesField{slot(n), SheetPerson::Size}),
                  saved.mid(slot(n), SheetPerson::Size))
            << "slot " << n;
    EXPECT_EQ(RegisterConnections(), 1);     // kept for the next load
    SetPartyField(5, u"Name"_s, u"ΝΙΚΟΣ"_s); // and holding no lock
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Street and number, district and postcode each become one text with one blank between, cut
// to the slot's 30 and 20 places like every other text; on each kind of sheet.
TEST_F(Refresh, AddressAndPlaceAreComposedAndCut) {
    AddParty(1, {{u"HOdos"_s, u"ΑΘΗΝΑΣ"_s},
                 {u"HNum"_s, u"12"_s},
                 {u"HDimDiam"_s, u"ΚΕΝΤΡΟ"_s},
                 {u"HZip"_s, u"10431"_s}});
    AddParty(2, {{u"HOdos"_s, u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ"_s}, // 26 characters
                 {u"HNum"_s, u"125Α"_s},
                 {u"HDimDiam"_s, u"ΝΕΟ ΨΥΧΙΚΟ ΑΤΤΙΚΗΣ"_s}, // 18 characters
                 {u"HZip"_s, u"15451"_s},
                 {u"BigName"_s, QString(40, u'Ω')},
                 {u"Name"_s, u"ΑΛΕΞΑΝΔΡΟΣ-ΚΩΝΣΤΑΝΤΙΝΟΣ"_s}});
    for (const char* name : {"FYAA", "KAPA", "AAGHS"}) {
        SCOPED_TRACE(name);
        const Kind& k = KindNamed(name);
        const int first = qstrcmp(name, "FYAA") == 0   ? FyaaLayout::Persons
                          : qstrcmp(name, "KAPA") == 0 ? KapaLayout::Persons
                                                       : AaghsLayout::Persons;
        const int second = first + SheetPerson::Size;
        k.Image().Clear();
        k.Image().Set(At(first, SheetPerson::Code), 1);
        k.Image().Set(At(second, SheetPerson::Code), 2);
        ASSERT_TRUE(Load(k, SaveNew(k)));
        EXPECT_EQ(k.Image().Get(At(first, SheetPerson::Adress)), u"ΑΘΗΝΑΣ 12"_s);
        EXPECT_EQ(k.Image().Get(At(first, SheetPerson::ZipCity)), u"ΚΕΝΤΡΟ 10431"_s);
        EXPECT_EQ(k.Image().Get(At(second, SheetPerson::Adress)),
                  u"ΛΕΩΦΟΡΟΣ ΒΑΣΙΛΙΣΣΗΣ ΣΟΦΙΑΣ 125"_s);
        EXPECT_EQ(k.Image().Get(At(second, SheetPerson::ZipCity)), u"ΝΕΟ ΨΥΧΙΚΟ ΑΤΤΙΚΗΣ 1"_s);
        EXPECT_EQ(k.Image().Get(At(second, SheetPerson::BigName)), QString(40, u'Ω'));
        EXPECT_EQ(k.Image().Get(At(second, SheetPerson::Name)), u"ΑΛΕΞΑΝΔΡΟΣ-ΚΩΝΣ"_s);
    }
}

// The family name at birth of a transfer party: the father's surname when the register has
// the father's name, else the spouse's surname when it has the spouse's name, else the text
// the declaration was saved with.
TEST_F(Refresh, TransferPartyGenosFollowsFatherThenSpouse) {
    const struct {
        const char* fName;
        const char* sName;
        const char* genos;
    } cases[] = {
        {"ΝΙΚΟΣ", "ΕΛΕΝΗ", "ΠΑΤΡΙΚΟ"},
        {"ΝΙΚΟΣ", "", "ΠΑΤΡΙΚΟ"},
        {"", "ΕΛΕΝΗ", "ΣΥΖΥΓΙΚΟ"},
        {"", "", "ΑΠΟΘΗΚΕΥΜΕΝΟ"},
    };
    qint32 code = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.genos);
        AddParty(++code, {{u"FName"_s, QString::fromUtf8(c.fName)},
                          {u"FBigName"_s, u"ΠΑΤΡΙΚΟ"_s},
                          {u"SName"_s, QString::fromUtf8(c.sName)},
                          {u"SBigName"_s, u"ΣΥΖΥΓΙΚΟ"_s}});
        RecordImage& image = Core().CurFma.image;
        image.Clear();
        image.Set(At(FmaLayout::Seller(2), FmaParty::Code), code);
        image.Set(At(FmaLayout::Seller(2), FmaParty::Genos), u"ΑΠΟΘΗΚΕΥΜΕΝΟ"_s);
        ASSERT_TRUE(Load(KindNamed("fma"), SaveNew(KindNamed("fma"))));
        EXPECT_EQ(image.Get(At(FmaLayout::Seller(2), FmaParty::Genos)), QString::fromUtf8(c.genos));
    }
}

// Only the slots with a code are touched: a transfer with a code in buyer 3 alone changes
// buyer 3 and no other byte, sellers included. The register is closed after the load even
// when another user holds it open meanwhile.
TEST_F(Refresh, OnlyTheNamedSlotChanges) {
    AddParty(3, {{u"BigName"_s, u"ΑΓΟΡΑΣΤΗΣ"_s}, {u"AFM"_s, u"123456789"_s}});
    RecordImage& image = Core().CurFma.image;
    for (int i = 1; i <= FmaLayout::PartyCount; ++i)
        for (const int slot : {FmaLayout::Buyer(i), FmaLayout::Seller(i)}) {
            image.Set(At(slot, FmaParty::BigName), u"ΧΕΙΡΟΓΡΑΦΟ"_s);
            image.Set(At(slot, FmaParty::AFM), u"000000000"_s);
        }
    image.Set(At(FmaLayout::Buyer(3), FmaParty::Code), 3);
    const QByteArray saved = image.bytes();
    const qint32 key = SaveNew(KindNamed("fma"));

    Table other; // a register open elsewhere, on another index
    other.SetIndexName(u"BigNameIdx"_s);
    ASSERT_TRUE(other.Open(RegisterPath(), CustsDef()));
    ASSERT_TRUE(Load(KindNamed("fma"), key));
    other.Close();
    EXPECT_EQ(RegisterConnections(), 1); // the one kept for the next load

    EXPECT_EQ(image.Get(At(FmaLayout::Buyer(3), FmaParty::BigName)), u"ΑΓΟΡΑΣΤΗΣ"_s);
    EXPECT_EQ(image.Get(At(FmaLayout::Buyer(3), FmaParty::AFM)), u"123456789"_s);
    const int from = FmaLayout::Buyer(3), to = from + FmaParty::Size;
    EXPECT_EQ(image.bytes().left(from), saved.left(from));
    EXPECT_EQ(image.bytes().mid(to), saved.mid(to));
}

// Without a register file the slots keep their saved texts; the user is told once and the
// sheet still opens.
TEST_F(Refresh, MissingRegisterLeavesTheSlotsAsSaved) {
    RecordImage& image = Core().CurKapa.image;
    for (const int n : {0, 1}) {
        const int slot = KapaLayout::Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::Code), 4 + n);
        image.Set(At(slot, SheetPerson::BigName), u"ΑΠΟΘΗΚΕΥΜΕΝΟΣ"_s);
    }
    const QByteArray saved = image.bytes();
    const qint32 key = SaveNew(KindNamed("KAPA"));
    ASSERT_TRUE(Load(KindNamed("KAPA"), key));
    EXPECT_EQ(image.bytes(), saved);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].kind, PromptKind::Error);
    EXPECT_TRUE(prompts.asked()[0].text.contains(u"Custs"_s, Qt::CaseInsensitive))
        << prompts.asked()[0].text.toStdString();
}

// A register text with letters the code page lacks is refreshed with "?" in their place, and the
// load notes the party once, with each such field and its letters, for the reopened form to tell.
TEST_F(Refresh, LettersTheCodePageLacksComeAsQuestionMarksAndTheirPartyIsNoted) {
    AddParty(7, {{u"BigName"_s, u"MÜLLER"_s},
                 {u"Name"_s, u"JOSÉ"_s},
                 {u"HOdos"_s, u"ŁÓDŹ ŁÓDŹ"_s},
                 {u"Job"_s, u"ΜΗΧΑΝΙΚΟΣ"_s}});
    AddParty(8, {{u"BigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s}});
    FyaaRecord& rec = Core().CurFyaa;
    const auto slot = [](int n) { return FyaaLayout::Persons + SheetPerson::Size * (n - 1); };
    for (const auto& [n, code] : {std::pair{1, 7}, std::pair{2, 8}, std::pair{4, 7}})
        rec.image.Set(At(slot(n), SheetPerson::Code), code);
    ASSERT_TRUE(Load(KindNamed("FYAA"), SaveNew(KindNamed("FYAA"))));
    EXPECT_EQ(rec.image.Get(TextField{1718 + 4, 40}), u"M?LLER"_s);
    EXPECT_EQ(rec.image.Get(TextField{1718 + 90, 30}), u"??D? ??D? "_s);
    EXPECT_EQ(rec.image.Get(TextField{1718 + 3 * 283 + 45, 15}), u"JOS?"_s);
    ASSERT_EQ(rec.unheldParties.size(), 1) << "party 7 twice, party 8 with nothing lost";
    const UnheldParty& p = rec.unheldParties[0];
    EXPECT_EQ(p.code, 7);
    EXPECT_EQ(p.name, u"MÜLLER JOSÉ"_s);
    using Field = std::pair<QString, QString>;
    EXPECT_EQ(p.fields,
              (QList<Field>{{u"BigName"_s, u"Ü"_s}, {u"Name"_s, u"É"_s}, {u"HOdos"_s, u"ŁÓŹ"_s}}));
    EXPECT_TRUE(prompts.texts().isEmpty()) << "the load itself tells nothing";
    rec.image.Set(At(slot(1), SheetPerson::Code), 8);
    rec.image.Set(At(slot(4), SheetPerson::Code), 0);
    ASSERT_TRUE(Load(KindNamed("FYAA"), SaveNew(KindNamed("FYAA"))));
    EXPECT_TRUE(rec.unheldParties.isEmpty()) << "each load notes its own";
}

// A register text with a control character is refreshed with a space in its place (a CR LF
// one), and its party is noted as for a lost letter: no control character reaches the record.
TEST_F(Refresh, AControlCharacterComesAsASpaceAndItsPartyIsNoted) {
    AddParty(7, {{u"BigName"_s, u"ΠΑΠΑ\tΔΟΠΟΥΛΟΣ"_s},
                 {u"HOdos"_s, u"ΟΔΟΣ\r\nΠΡΩΤΗ"_s},
                 {u"HNum"_s, u"5"_s}});
    FyaaRecord& rec = Core().CurFyaa;
    const int slot = FyaaLayout::Persons;
    rec.image.Set(At(slot, SheetPerson::Code), 7);
    ASSERT_TRUE(Load(KindNamed("FYAA"), SaveNew(KindNamed("FYAA"))));
    EXPECT_EQ(rec.image.Get(At(slot, SheetPerson::BigName)), u"ΠΑΠΑ ΔΟΠΟΥΛΟΣ"_s);
    EXPECT_EQ(rec.image.Get(At(slot, SheetPerson::Adress)), u"ΟΔΟΣ ΠΡΩΤΗ 5"_s);
    ASSERT_EQ(rec.unheldParties.size(), 1);
    using Field = std::pair<QString, QString>;
    EXPECT_EQ(rec.unheldParties[0].fields,
              (QList<Field>{{u"BigName"_s, u"\t"_s}, {u"HOdos"_s, u"\r\n"_s}}));
}

// The register is read in one pass in code order; the parties it cannot keep whole are noted in
// the order of the slots that name them, and a code named twice refreshes both slots.
TEST_F(Refresh, UnheldPartiesAreNotedInTheOrderOfTheirSlots) {
    AddParty(9, {{u"BigName"_s, u"MÜLLER"_s}});
    AddParty(7, {{u"BigName"_s, u"JOSÉ"_s}});
    AddParty(8, {{u"BigName"_s, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s}});
    FyaaRecord& rec = Core().CurFyaa;
    const auto slot = [](int n) { return FyaaLayout::Persons + SheetPerson::Size * (n - 1); };
    for (const auto& [n, code] :
         {std::pair{1, 9}, std::pair{2, 8}, std::pair{3, 7}, std::pair{4, 9}})
        rec.image.Set(At(slot(n), SheetPerson::Code), code);
    ASSERT_TRUE(Load(KindNamed("FYAA"), SaveNew(KindNamed("FYAA"))));
    ASSERT_EQ(rec.unheldParties.size(), 2);
    EXPECT_EQ(rec.unheldParties[0].code, 9);
    EXPECT_EQ(rec.unheldParties[1].code, 7);
    for (const auto& [n, name] : {std::pair{1, u"M?LLER"_s}, std::pair{2, u"ΠΑΠΑΔΟΠΟΥΛΟΣ"_s},
                                  std::pair{3, u"JOS?"_s}, std::pair{4, u"M?LLER"_s}})
        EXPECT_EQ(rec.image.Get(At(slot(n), SheetPerson::BigName)), name) << "slot " << n;
}
