#pragma once

// The fields of a record image. Each record's layout writes its fields down once, as these
// descriptors, and RecordImage reads and writes them by descriptor; no other code names an
// offset. A block that repeats (a party slot, a frontage row) lists its fields from the
// block's start, and At() places them at one block.

struct ByteField {
    int offset;
};

// A boolean: one byte, 0 false, anything else true.
struct BoolField {
    int offset;
};

struct Int16Field {
    int offset;
};

struct Int32Field {
    int offset;
};

// The 6-byte real.
struct Real48Field {
    int offset;
};

// A short string: its length byte's offset and its capacity in characters.
struct TextField {
    int offset;
    int capacity;
};

// A number as its box showed it ("126.480,00"), kept as a short string of 15.
struct NumberTextField {
    int offset;
    static constexpr int capacity = 15;
};

// A text of code page 1253 that fills its bytes from the first, without a length byte: it ends
// at the first zero byte or at the field's end.
struct ZeroTextField {
    int offset;
    int size;
};

// A run of bytes kept as found: a block copied whole, reserved bytes, an area cleared at once.
struct BytesField {
    int offset;
    int size;
};

// A field of a repeated block, placed at the block that starts at start.
template <class Field> constexpr Field At(int start, Field field) {
    field.offset += start;
    return field;
}
