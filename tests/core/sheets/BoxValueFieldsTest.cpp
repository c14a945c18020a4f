#include <QWidget>
#include <gtest/gtest.h>
#include <limits>

#include "common/TestSupport.h"
#include "core/sheets/RecordBoxes.h"
#include "core/sheets/SheetBoxes.h"
#include "core/widgets/KVEdits.h"
#include "platform/record/RecordImage.h"

// Boxes whose figures are kept as numbers of their own or as whole numbers: what the window and
// the record store for each, as the box shows it, and only what its field holds.

using namespace Qt::StringLiterals;

namespace {

// Boxes whose values are kept as numbers of their own: a 6-byte real and an int16, loaded and
// saved by the window and by the record alike, as the box shows the value.
TEST(BoxValueFields, LoadAndSaveTheValueAsTheBoxShowsIt) {
    constexpr Real48Field price{0};
    constexpr Int16Field index{6};
    constexpr NumberTextField total{8};
    constexpr SheetBox table[] = {
        {.name = "edPrice", .kind = BoxKind::Number, .decimals = 2, .field = price, .load = true},
        {.name = "edIndex", .kind = BoxKind::Integer, .field = index, .load = true},
        {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
        {.name = "edTotal", .kind = BoxKind::Real, .decimals = 2, .field = total, .load = true},
    };
    RecordImage image(24);
    image.Set(price, 1234.567);
    image.Set(index, -1);
    image.Set(total, u"1.000,5"_s);

    QWidget owner;
    SheetBoxes boxes(table, &owner);
    boxes.BuildTabs(&owner);
    boxes.FromRecord(image);
    EXPECT_EQ(boxes.Text(u"edPrice"_s), u"1.234,57"_s);
    EXPECT_EQ(boxes.Value(u"edIndex"_s), -1);
    EXPECT_TRUE(qobject_cast<TEditReal*>(boxes.Box(u"edTotal"_s)) &&
                !qobject_cast<TEditFloat*>(boxes.Box(u"edTotal"_s)));
    EXPECT_DOUBLE_EQ(boxes.Value(u"edTotal"_s), 1000.5);

    RecordImage saved(24);
    boxes.ToRecord(saved);
    EXPECT_EQ(saved.bytes().mid(0, 6), QByteArray::fromHex("8ba4703d521a")) << "1234,57";
    EXPECT_EQ(saved.Get(index), -1);
    EXPECT_EQ(saved.Get(total), u"1.000,5"_s);

    // The record reads the stored value and writes the value its box would show.
    RecordBoxes record(table, image);
    struct Values {
        double price = 0;
        int index = 0;
    } values;
    constexpr Bound<Values> bindings[] = {{"edPrice", &Values::price}, {"edIndex", &Values::index}};
    record.Gather(values, bindings);
    EXPECT_DOUBLE_EQ(values.price, image.Get(price));
    EXPECT_EQ(values.index, -1);
    record.Scatter(Values{1234.567, 7}, bindings);
    EXPECT_EQ(image.bytes().mid(0, 8), saved.bytes().mid(0, 6) + QByteArray::fromHex("0700"));
}

// A figure becomes a whole number only where one holds it, in the window and on the record alike:
// a whole box given a figure beyond an int, or longer than its field takes, is left empty, its
// figure kept for the stop that names it, never wrapped by a cast; a list's index is held to its
// 16 bits.
TEST(BoxValueFields, AWholeFigureIsKeptOnlyWhereItsFieldHoldsIt) {
    constexpr NumberTextField count{0};
    constexpr TextField floors{16, 4};
    constexpr SheetBox table[] = {
        {.caption = u"Σελ. 1", .kind = BoxKind::Tab},
        {.name = "edCount", .kind = BoxKind::WholeResult, .field = count},
        {.name = "edFloors", .kind = BoxKind::WholeResult, .field = floors},
    };
    struct Figures {
        double count = 0, floors = 0;
    };
    constexpr Bound<Figures> bindings[] = {{"edCount", &Figures::count},
                                           {"edFloors", &Figures::floors}};
    const struct {
        const char* what;
        Figures out;
        QString count, floors;
        QString countUnshown;
    } cases[] = {
        {"fitting, the fraction dropped", {2147483647.9, -999.5}, u"2147483647"_s, u"-999"_s, {}},
        {"past an int and the field", {3e9, 10000}, {}, {}, u"3.000.000.000"_s},
        {"below an int and past the field", {-3e9, -1000}, {}, {}, u"-3.000.000.000"_s},
    };
    QWidget owner;
    SheetBoxes boxes(table, &owner);
    boxes.BuildTabs(&owner);
    RecordImage image(24);
    RecordBoxes record(table, image);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.Scatter(c.out, bindings);
        record.Scatter(c.out, bindings);
        EXPECT_EQ(boxes.Text(u"edCount"_s), c.count);
        EXPECT_EQ(boxes.Text(u"edFloors"_s), c.floors);
        EXPECT_EQ(test::Find<TEditInt>(&owner, u"edCount"_s)->Unshown(), c.countUnshown);
        EXPECT_EQ(image.Get(count), c.count);
        EXPECT_EQ(image.Get(floors), c.floors);
    }

    constexpr Int16Field index{21};
    const struct {
        double value;
        int stored;
    } indexes[] = {{3.9, 3},
                   {-2.5, -2},
                   {40000, 32767},
                   {-40000, -32768},
                   {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const auto& i : indexes) {
        RecordBoxes::WriteValue(image, index, i.value);
        EXPECT_EQ(image.Get(index), i.stored) << i.value;
    }
}

} // namespace
