/*
 * Checks three pieces of the grid search. FindFolded finds an already folded search text in a
 * cell's shown text and reports the start and length in the shown text's own positions. SearchRows
 * walks rows from a start row, forward or backward, over a list of columns and returns the first
 * cell that holds the typed text. GridHit::Marker writes a hit's column and span as text, and
 * MarkedColumn reads the column back.
 */
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/common/SearchText.h"
#include "core/pickers/GridSearch.h"

namespace {

using namespace Qt::StringLiterals;

TEST(GridSearch, TheMarkCoversTheMatchInTheShownText) {
    struct Case {
        const char* name;
        QString shown;
        QString typed;
        int start; // -1: not found
        int length;
    };
    // The accent is a separate code unit here, so positions in the shown text run one past those
    // of the folded text after it.
    const QString decomposed = u"Ο\u0301ΡΟΣ ΑΝΩ"_s; // Ό written as Ο and its accent
    // In "small letters and accents", Μ of "Δοκιμής" is at index 10 counting from Δ at 0, and
    // "ΜΗΣ" matches "μής" with the final ς. The decomposed cases give a span of 2 for "Ο",
    // covering the letter and its accent, and a start of 2 for "ΡΟΣ".
    const Case cases[] = {
        {"capitals", u"ΔΗΜΟΣ ΔΟΚΙΜΗΣ"_s, u"ΔΟΚ"_s, 6, 3},
        {"small letters and accents", u"Δήμος Δοκιμής"_s, u"ΜΗΣ"_s, 10, 3},
        {"accented capital", u"ΆΝΩ ΔΟΚΙΜΗ"_s, u"ΑΝΩ"_s, 0, 3},
        {"final sigma", u"Παπαδόπουλος"_s, u"ΛΟΣ"_s, 9, 3},
        {"a decomposed accent stays with its letter", decomposed, u"Ο"_s, 0, 2},
        {"after a decomposed accent", decomposed, u"ΡΟΣ"_s, 2, 3},
        {"Latin", u"Odos Anthon"_s, u"ANTH"_s, 5, 4},
        {"absent", u"ΔΟΚΙΜΗΣ"_s, u"ΞΥ"_s, -1, 0},
        {"empty", u"ΔΟΚΙΜΗΣ"_s, QString(), -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The typed text is folded with SearchText before FindFolded is called.
        const auto span = FindFolded(c.shown, SearchText(c.typed));
        // ASSERT stops the case before the span is read when it was not found.
        ASSERT_EQ(span.has_value(), c.start >= 0);
        if (span) {
            EXPECT_EQ(span->start, c.start);
            EXPECT_EQ(span->length, c.length);
        }
    }
}

TEST(GridSearch, VisitsRowsAndColumnsInOrder) {
    // Rows of two searched columns, 1 and 2.
    const QList<QStringList> rows = {
        {"", "ΑΛΦΑ", "ΒΗΤΑ"}, {"", "ΓΑΜΜΑ", "ΑΛΦΑ"}, {"", "ΔΕΛΤΑ", "ΕΨΙΛΟΝ"}};
    // SearchRows reads cells only through this function.
    const auto cell = [&](int r, int c) { return rows[r][c]; };
    struct Case {
        const char* name;
        int from;
        bool backward;
        QList<int> columns;
        QString typed;
        int row; // -1: none
        int col;
    };
    // The start row is searched first in both directions. From row 1 forward, row 1's column 2
    // "ΑΛΦΑ" is the hit. Backward from row 1 over column 1, "ΓΑΜΜΑ" misses and row 0 hits. Past
    // the end there is no wrap, so the result is none.
    const Case cases[] = {
        {"forward from the top", 0, false, {1, 2}, u"ΑΛΦ"_s, 0, 1},
        {"next row, second column", 1, false, {1, 2}, u"ΑΛΦ"_s, 1, 2},
        {"the column order decides", 1, false, {2, 1}, u"Α"_s, 1, 2},
        {"an unticked column is not searched", 0, false, {2}, u"ΑΛΦ"_s, 1, 2},
        {"past the last hit nothing", 2, false, {1, 2}, u"ΑΛΦ"_s, -1, -1},
        {"backward to the first row", 1, true, {1}, u"ΑΛΦ"_s, 0, 1},
        {"backward from before the first row", -1, true, {1, 2}, u"ΑΛΦ"_s, -1, -1},
        {"no columns ticked", 0, false, {}, u"ΑΛΦ"_s, -1, -1},
        {"an empty text", 0, false, {1, 2}, QString(), -1, -1},
        {"small letters typed", 0, false, {1, 2}, u"δέλτα"_s, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The typed text goes in unfolded, so SearchRows folds it itself; the "small letters
        // typed" case depends on that.
        const auto hit = SearchRows(int(rows.size()), c.from, c.backward, c.columns, cell, c.typed);
        EXPECT_EQ(hit ? hit->row : -1, c.row);
        EXPECT_EQ(hit ? hit->col : -1, c.col);
    }
}

TEST(GridSearch, MarkerNamesItsColumn) {
    // The marker is column;start;length. Row 3 is not in it, because it is stored in the row it
    // marks.
    EXPECT_EQ((GridHit{3, 4, {2, 5}}.Marker()), u"4;2;5"_s);
    EXPECT_EQ(MarkedColumn(u"4;2;5"_s), 4);
    EXPECT_EQ(MarkedColumn(u"12;0;1"_s), 12);
    // An empty text or a first field that is not a number gives -1.
    EXPECT_EQ(MarkedColumn(QString()), -1);
    EXPECT_EQ(MarkedColumn(u"x;1;1"_s), -1);
}

} // namespace
