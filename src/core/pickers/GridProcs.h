#pragma once

#include <QString>
#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

class PickerGrid;

// Sorts the data rows of a picker grid over StringRows by one column, whole rows moving
// together; a stable merge sort, so equal texts keep their order.
//
// The rows sorted are the first N rows, N being the number of rows whose cell in countCol is
// not empty (the lists fill their rows from the top); rows below them are neither read nor
// moved. Modes: 0 text (case-insensitive, in Greek order whatever the desktop's language),
// 1 integer ("*" ignored, a text that is not an integer counts 0), 2 amount ("*" and "."
// ignored, "," decimal, empty or a lone "-" counts 0); any other mode moves nothing.
// Afterwards the first row is current. A grid over another model is left alone.
void SortGrid(PickerGrid* grid, int sortCol, int mode, int countCol, bool ascending);

// The order SortGrid puts rows with these keys in: the places of the keys, first to last.
std::vector<int> SortedOrder(const std::vector<QString>& keys, int mode, bool ascending);

// The places of the keys in ascending order (descending when not ascending); equal keys keep
// their order either way. Each key is made once per row beforehand and only compared here:
// Key needs operator<.
template <typename Key> std::vector<int> StableOrder(const std::vector<Key>& keys, bool ascending) {
    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const Key& ka = keys[size_t(a)];
        const Key& kb = keys[size_t(b)];
        return ascending ? ka < kb : kb < ka;
    });
    return order;
}

// A stored date "yyyy/mm/dd" as the number yyyymmdd: its order is the calendar's. Any text
// reads as its digits in turn (an odd date sorts by them; past 18 digits the rest are dropped).
qint64 DateSortKey(const QString& stored);
