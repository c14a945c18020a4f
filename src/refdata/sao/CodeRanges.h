#pragma once

#include <QList>
#include <utility>

// A set of municipality codes written as the rules list them: "12, 42, 53-54" (a range
// includes both ends). Read once from its text; a malformed piece is skipped in release
// builds and stops a debug build.
class CodeRanges {
public:
    CodeRanges() = default;
    explicit CodeRanges(const char* text);

    bool Contains(int code) const;

private:
    QList<std::pair<int, int>> ranges_;
};

// A list of municipality codes each with its rule number, "18, 20-21 (1); 31, 39 (2)": the
// key of the parameter and layout tables. "*" stands for every pair.
class RuleKeys {
public:
    explicit RuleKeys(const char* text);

    bool Contains(int code, int rule) const;

private:
    bool any_ = false;
    QList<std::pair<CodeRanges, int>> groups_;
};
