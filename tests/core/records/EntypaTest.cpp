#include "core/records/EntypaFixtures.h"

using namespace entypa;

namespace {

using StoreRoundTrip = StoreTest;
using StoreLoad = StoreTest;

// As long as the row keeps: it comes back whole (a longer one the table refuses, never cuts).
const QString kLongDescr = u"ΔΙΑΜΕΡΙΣΜΑ Β ΟΡΟΦΟΥ ΕΠΙ ΤΗΣ ΟΔΟΥ ΑΘΗΝΑΣ 12 ΜΕ ΑΠΟΘ"_s;

} // namespace

// Every kind's image goes into its row and comes back byte for byte, with its header; a later
// save into the same row replaces the image whole. The register is there but names none of
// the codes the pattern happens to hold, so no slot changes.
TEST_F(StoreRoundTrip, EveryKindComesBackByteForByte) {
    RegisterPath();
    int seed = 0;
    for (const Kind& k : Kinds()) {
        SCOPED_TRACE(k.name);
        const QByteArray image = Pattern(k.Image().size(), ++seed);
        ASSERT_TRUE(k.Image().Assign(image));
        k.Descr() = kLongDescr;
        const qint32 key = SaveNew(k);
        EXPECT_EQ(StoredDetails(k, key), image);

        k.Image().Assign(Pattern(k.Image().size(), 100 + seed)); // another sheet in memory
        ASSERT_TRUE(Load(k, key));
        EXPECT_EQ(k.Image().bytes(), image);
        EXPECT_EQ(k.Descr(), kLongDescr);
        if (k.sheet) {
            EXPECT_EQ(k.sheet()->AA, key);
            EXPECT_EQ(k.sheet()->EntType, k.loadedKind);
        } else {
            EXPECT_EQ(k.declaration()->InCode, key);
        }

        // Saving again into the found row, as an existing sheet's save does.
        const QByteArray changed = Pattern(k.Image().size(), 200 + seed);
        k.Image().Assign(changed);
        {
            Table t;
            Open(t, k);
            t.SetIndex({QLatin1String(k.key)});
            ASSERT_TRUE(t.FindKey({key}));
            ASSERT_TRUE(t.Edit());
            k.save(t);
            ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
        }
        k.Image().Clear();
        ASSERT_TRUE(Load(k, key));
        EXPECT_EQ(k.Image().bytes(), changed);
    }
    EXPECT_TRUE(prompts.texts().isEmpty()) << prompts.texts().join(u'\n').toStdString();
}

// The kind a sheet is saved with is the argument, not what the record held.
TEST_F(StoreRoundTrip, SheetsAreStoredUnderTheKindTheFormGives) {
    Core().CurKapa.EntType = 11;
    const Kind& kapa = KindNamed("KAPA");
    const qint32 key = SaveNew(kapa); // saved as Κ7
    Table t;
    Open(t, kapa);
    ASSERT_TRUE(t.FindKey({17, key}));
}

// A record is emptied before it is filled: an empty Details (a row never saved into) gives an
// empty image, not the bytes of the sheet loaded before.
TEST_F(StoreLoad, EmptiesTheRecordFirst) {
    RegisterPath();
    const Kind& fyaa = KindNamed("FYAA");
    Core().CurFyaa.image.Assign(Pattern(FyaaLayout::Size, 1));
    Core().CurFyaa.EntypoDescr = u"ΠΡΩΤΟ"_s;
    const qint32 full = SaveNew(fyaa);
    const qint32 empty = AddRawRow(fyaa, u"ΔΕΥΤΕΡΟ"_s, QByteArray());

    ASSERT_TRUE(Load(fyaa, full));
    ASSERT_TRUE(Load(fyaa, empty));
    EXPECT_EQ(Core().CurFyaa.image.bytes(), QByteArray(FyaaLayout::Size, '\0'));
    EXPECT_EQ(Core().CurFyaa.EntypoDescr, u"ΔΕΥΤΕΡΟ"_s);
    EXPECT_EQ(Core().CurFyaa.AA, empty);
    EXPECT_EQ(Core().CurFyaa.EntType, 1);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// A Details that is not a whole image of its kind is reported by the row's description; the
// record is left empty (never partly this row, never the previous sheet), the zone engine
// is not told, and the row keeps its bytes.
TEST_F(StoreLoad, DamagedDetailsAreReportedAndChangeNothing) {
    RegisterPath();
    QByteArray handedOver;
    SetFyaaLocationSink([&](const QByteArray& b) { handedOver = b; });
    for (const char* name : {"FYAA", "klir"}) {
        const Kind& k = KindNamed(name);
        const int size = k.Image().size();
        for (const int length : {1, 100, size - 1, size + 1}) {
            SCOPED_TRACE(std::string(name) + " " + std::to_string(length));
            k.Image().Assign(Pattern(size, 5));
            k.Descr() = u"ΠΡΟΗΓΟΥΜΕΝΟ"_s;
            ASSERT_GT(SaveNew(k), 0);
            ASSERT_TRUE(Load(k, 1)); // the previous sheet in memory
            handedOver.clear();

            const QByteArray damaged = Pattern(length, 9);
            const qint32 key = AddRawRow(k, u"ΧΑΛΑΣΜΕΝΟ"_s, damaged);
            const size_t asked = prompts.asked().size();
            EXPECT_FALSE(Load(k, key));

            ASSERT_EQ(prompts.asked().size(), asked + 1);
            const auto& message = prompts.asked().back();
            EXPECT_EQ(message.kind, PromptKind::Error);
            EXPECT_TRUE(message.text.contains(u"«ΧΑΛΑΣΜΕΝΟ»"_s)) << message.text.toStdString();
            EXPECT_TRUE(message.text.contains(u"κατεστραμμένα"_s));
            EXPECT_EQ(k.Image().bytes(), QByteArray(size, '\0'));
            EXPECT_TRUE(k.Descr().isEmpty());
            EXPECT_TRUE(handedOver.isNull());
            EXPECT_EQ(StoredDetails(k, key), damaged);
        }
    }
}

// The zone engine gets the location block of every ΦΥΑΑ sheet loaded, and of no other kind.
TEST_F(StoreLoad, HandsTheSheetLocationToTheZoneEngine) {
    QList<QByteArray> handedOver;
    SetFyaaLocationSink([&](const QByteArray& b) { handedOver << b; });
    const QByteArray image = Pattern(FyaaLayout::Size, 3);
    Core().CurFyaa.image.Assign(image);
    const qint32 fyaa = SaveNew(KindNamed("FYAA"));
    Core().CurKapa.image.Assign(Pattern(KapaLayout::Size, 4));
    const qint32 kapa = SaveNew(KindNamed("KAPA"));

    Core().CurFyaa.image.Clear();
    ASSERT_TRUE(Load(KindNamed("KAPA"), kapa));
    EXPECT_TRUE(handedOver.isEmpty());
    ASSERT_TRUE(Load(KindNamed("FYAA"), fyaa));
    ASSERT_EQ(handedOver.size(), 1);
    EXPECT_EQ(handedOver[0], image.mid(46, 716));

    // With no zone engine present the load still works.
    SetFyaaLocationSink({});
    EXPECT_TRUE(Load(KindNamed("FYAA"), fyaa));
}

// Where the forms, the overview and the declarations read a party's value in each sheet.
static_assert(FyaaLayout::Persons + SheetPerson::Axia.offset == 1969);
static_assert(KapaLayout::Persons + SheetPerson::Axia.offset == 1818);
static_assert(AaghsLayout::Persons + SheetPerson::Axia.offset == 608);
