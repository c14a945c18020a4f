#include <array>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/record/Cp1253.h"
#include "platform/record/Real48.h"
#include "platform/record/RecordImage.h"

TEST(Cp1253, GreekRoundTripAndUnknownCharacters) {
    const QString greek = QStringLiteral("ΑΒΓ αβγ άέήίόύώ ς ΐΰ ϊϋ € ‘’ «»");
    const QByteArray bytes = ToCp1253(greek);
    EXPECT_EQ(bytes.size(), greek.size()); // one byte a character
    EXPECT_EQ(FromCp1253(bytes), greek);
    EXPECT_EQ(quint8(ToCp1253(QStringLiteral("Α"))[0]), 0xC1);
    EXPECT_EQ(quint8(ToCp1253(QStringLiteral("ω"))[0]), 0xF9);
    EXPECT_EQ(ToCp1253(QStringLiteral("Ж中")), QByteArray("??"));
}

TEST(Cp1253, EveryByteDecodesWithoutCrash) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = FromCp1253(all);
    ASSERT_EQ(text.size(), 256);
    // Undefined places of the code page (0xAA, 0xD2, 0xFF among them) read as U+FFFD.
    for (int b : {0xAA, 0xD2, 0xFF})
        EXPECT_EQ(text[b], QChar(0xFFFD)) << b;
    EXPECT_EQ(text[0xC1], QChar(0x0391));
}

TEST(Real48, KnownValuesBitExactBothWays) {
    struct Case {
        double value;
        std::array<uint8_t, 6> bytes;
    };
    const Case cases[] = {
        {0.0, {0, 0, 0, 0, 0, 0}},
        {1.0, {0x81, 0, 0, 0, 0, 0}},
        {-2.5, {0x82, 0, 0, 0, 0, 0xA0}},
        {-1.5, {0x81, 0, 0, 0, 0, 0xC0}},
        {0.5, {0x80, 0, 0, 0, 0, 0}},
        {1234.5, {0x8B, 0, 0, 0, 0x50, 0x1A}},
        // every mantissa bit set: 2 - 2^-39
        {2.0 - std::ldexp(1.0, -39), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases) {
        uint8_t out[6];
        WriteReal48(c.value, out);
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), 6)) << c.value;
        EXPECT_EQ(ReadReal48(c.bytes.data()), c.value) << c.value; // exact by construction
    }
}

// An infinite or NaN value has no 6-byte form: refused, and the bytes stay; the largest finite
// values saturate to the type's largest.
TEST(Real48, NonFiniteValuesAreRefusedHugeOnesSaturate) {
    for (const double v : {HUGE_VAL, -HUGE_VAL, std::nan("")}) {
        uint8_t b[6] = {1, 2, 3, 4, 5, 6};
        EXPECT_FALSE(WriteReal48(v, b)) << v;
        EXPECT_EQ(b[0], 1) << v;
        EXPECT_EQ(b[5], 6) << v;
        RecordImage r(8);
        EXPECT_FALSE(r.Set(Real48Field{1}, v)) << v;
        EXPECT_EQ(r.bytes(), QByteArray(8, '\0')) << v;
        const double kept = AsReal48(v); // no 6-byte form: the value as it is
        EXPECT_TRUE(std::isnan(v) ? std::isnan(kept) : kept == v) << v;
    }
    for (const double v : {DBL_MAX, -DBL_MAX}) {
        uint8_t b[6];
        EXPECT_TRUE(WriteReal48(v, b)) << v;
        const std::array<uint8_t, 6> largest = {0xFF, 0xFF, 0xFF,
                                                0xFF, 0xFF, uint8_t(v < 0 ? 0xFF : 0x7F)};
        EXPECT_EQ(0, std::memcmp(b, largest.data(), 6)) << v;
    }
}

TEST(Real48, DecimalValuesTakeTheirNearestReal48) {
    struct Case {
        double value;
        std::array<uint8_t, 6> bytes;
    };
    const Case cases[] = {
        {1234.56, {0x8B, 0x1F, 0x85, 0xEB, 0x51, 0x1A}},
        {0.001, {0x77, 0x8D, 0x97, 0x6E, 0x12, 0x03}},
        {12345.678, {0x8E, 0xA2, 0x45, 0xB6, 0xE6, 0x40}},
    };
    for (const Case& c : cases) {
        uint8_t out[6];
        WriteReal48(c.value, out);
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), 6)) << c.value;
        const double back = ReadReal48(c.bytes.data());
        EXPECT_NEAR(back, c.value, c.value * std::ldexp(1.0, -39));
        EXPECT_EQ(AsReal48(c.value), back) << c.value;
        WriteReal48(back, out);
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), 6)) << c.value;
    }
    for (double v : {-0.001, 99999999.99, 1e30, -7.125, 1e-35}) {
        uint8_t b[6];
        WriteReal48(v, b);
        const double back = ReadReal48(b);
        EXPECT_NEAR(back, v, std::fabs(v) * std::ldexp(1.0, -39)) << v;
        uint8_t again[6];
        WriteReal48(back, again); // a decoded value encodes to the same bytes
        EXPECT_EQ(0, std::memcmp(b, again, 6)) << v;
    }
}

// Bits below the 39th round to the nearest, a tie to the even mantissa, and a carry out of
// the mantissa moves up the exponent.
TEST(Real48, ExtraBitsRoundToNearestTiesToEven) {
    struct Case {
        double value;
        std::array<uint8_t, 6> bytes;
    };
    const Case cases[] = {
        {1 + std::ldexp(1.0, -40), {0x81, 0, 0, 0, 0, 0}},       // a tie: down to even
        {1 + 3 * std::ldexp(1.0, -40), {0x81, 2, 0, 0, 0, 0}},   // a tie: up to even
        {1 + 3 * std::ldexp(1.0, -41), {0x81, 1, 0, 0, 0, 0}},   // above half: up
        {2 - std::ldexp(1.0, -41), {0x82, 0, 0, 0, 0, 0}},       // carries into the exponent
        {-(2 - std::ldexp(1.0, -41)), {0x82, 0, 0, 0, 0, 0x80}}, // the sign stays
    };
    for (const Case& c : cases) {
        uint8_t out[6];
        WriteReal48(c.value, out);
        EXPECT_EQ(0, std::memcmp(out, c.bytes.data(), 6)) << c.value;
    }
}

TEST(RecordImage, TypedFieldsAtOffsets) {
    RecordImage r(64);
    r.Set(Int32Field{0}, -123456);
    r.Set(Int16Field{4}, -2);
    r.Set(BoolField{6}, true);
    r.Set(Real48Field{7}, 1234.5);
    r.Set(TextField{13, 10}, QStringLiteral("ΠΑΠΑΔΟΠΟΥΛΟΣ ΓΕΩΡΓΙΟΣ"));
    r.Set(ByteField{24}, 200);
    EXPECT_EQ(r.Get(Int32Field{0}), -123456);
    EXPECT_EQ(r.Get(Int16Field{4}), -2);
    EXPECT_TRUE(r.Get(BoolField{6}));
    EXPECT_EQ(r.Get(Real48Field{7}), 1234.5);
    EXPECT_EQ(r.Get(TextField{13, 10}), QStringLiteral("ΠΑΠΑΔΟΠΟΥΛ")); // cut to capacity
    EXPECT_EQ(r.Get(ByteField{13}), 10);
    EXPECT_EQ(r.Get(ByteField{24}), 200);
    EXPECT_EQ(r.bytes().mid(0, 7), QByteArray::fromHex("c01dfeff"
                                                       "feff01"));
    EXPECT_EQ(r.bytes().mid(7, 6), QByteArray::fromHex("8b000000501a"));

    // A shorter text leaves the bytes after it as they were.
    r.Set(TextField{13, 10}, QStringLiteral("ΑΒ"));
    EXPECT_EQ(r.Get(TextField{13, 10}), QStringLiteral("ΑΒ"));
    EXPECT_EQ(quint8(r.bytes()[16]), 0xD0); // "Π" of the longer text

    // A corrupt length byte reads as the capacity, never past it.
    r.Set(ByteField{13}, 200);
    EXPECT_EQ(r.Get(TextField{13, 10}).size(), 10);
}

TEST(RecordImage, ShownNumbersKeepFifteenCharacters) {
    RecordImage r(40);
    const NumberTextField value{3};
    r.Set(value, QStringLiteral("1.234.567.890,123"));
    EXPECT_EQ(r.Get(value), QStringLiteral("1.234.567.890,1"));
    EXPECT_EQ(r.Get(ByteField{3}), 15);
    EXPECT_EQ(r.Get(ByteField{19}), 0); // nothing past its 16 bytes
}

TEST(RecordImage, BlocksAreWrittenClearedAndPlaced) {
    RecordImage r(12);
    r.Set(BytesField{0, 12}, QByteArray(12, '\x55'));
    const BytesField block{2, 6};
    r.Set(block, QByteArray::fromHex("0102030405060708")); // cut to the block
    EXPECT_EQ(r.bytes(), QByteArray::fromHex("5555010203040506"
                                             "55555555"));
    r.Set(block, QByteArray::fromHex("aabb")); // the rest of the block stays
    EXPECT_EQ(r.Get(block), QByteArray::fromHex("aabb03040506"));
    r.Clear(block);
    EXPECT_EQ(r.bytes(), QByteArray::fromHex("5555000000000000"
                                             "55555555"));

    // A slot's field, placed at the slot's start.
    constexpr Int16Field code{1};
    static_assert(At(4, code).offset == 5);
    r.Set(At(4, code), 0x1234);
    EXPECT_EQ(r.bytes().mid(5, 2), QByteArray::fromHex("3412"));
}

TEST(RecordImage, AssignZeroesWhatAShortImageLacks) {
    RecordImage r(8);
    r.Assign(QByteArray(8, '\x55'));
    EXPECT_FALSE(r.Assign(QByteArray(3, '\x11')));
    EXPECT_EQ(r.bytes(), QByteArray::fromHex("1111110000000000"));
    EXPECT_FALSE(r.Assign(QByteArray(12, '\x22')));
    EXPECT_EQ(r.bytes(), QByteArray(8, '\x22'));
    EXPECT_TRUE(r.Assign(QByteArray(8, '\x33')));
}
