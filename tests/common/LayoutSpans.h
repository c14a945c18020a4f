#pragma once

#include <gtest/gtest.h>

#include <utility>

#include "platform/record/RecordFields.h"

// A field as the stored record describes it: where it starts and how many bytes it takes.
struct LayoutSpan {
    int offset;
    int width;
    const char* name;
};

inline LayoutSpan Span(TextField f, const char* name) {
    return {f.offset, f.capacity + 1, name};
}
inline LayoutSpan Span(Int32Field f, const char* name) {
    return {f.offset, 4, name};
}
inline LayoutSpan Span(BoolField f, const char* name) {
    return {f.offset, 1, name};
}
inline LayoutSpan Span(Real48Field f, const char* name) {
    return {f.offset, 6, name};
}
inline LayoutSpan Span(ZeroTextField f, const char* name) {
    return {f.offset, f.size, name};
}
inline LayoutSpan Span(BytesField f, const char* name) {
    return {f.offset, f.size, name};
}

// Each field against the offset and width typed in from the record's description.
template <std::size_t N>
void ExpectSpans(const std::pair<LayoutSpan, std::pair<int, int>> (&fields)[N]) {
    for (const auto& [actual, stored] : fields) {
        EXPECT_EQ(actual.offset, stored.first) << actual.name;
        EXPECT_EQ(actual.width, stored.second) << actual.name;
    }
}
