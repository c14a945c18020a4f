#pragma once

#include <QString>
#include <array>

// The official factors that several building sheets share, each named once here; a sheet
// whose scale is shorter cuts it at its own last band (KapaFactors::AgeFactor's lowest).
namespace KapaFactors {

// The area factor's group of a property in a building: without common parts, with pilotis or
// not, then with common parts, with pilotis or not. One choice.
inline constexpr int AreaKindCount = 4;
inline constexpr double kAreaKinds[AreaKindCount] = {1.15, 1.10, 1.05, 1.00};

// Completion: finished, then the stages frame, infill, plaster, floors; independent boxes. A
// stage makes the building unfinished: no age factor.
inline constexpr int CompletionCount = 5;
inline constexpr double kCompletion[CompletionCount] = {1.00, 0.30, 0.35, 0.50, 0.75};

inline constexpr double kExpropriated = 0.70;

// The age factor: the years up to and including each bound, then above the last; no age, no
// factor.
inline constexpr int AgeBandCount = 7;
inline constexpr double kAgeBounds[AgeBandCount - 1] = {5, 10, 20, 30, 40, 50};
inline constexpr double kAgeFactors[AgeBandCount] = {0.90, 0.80, 0.70, 0.60, 0.50, 0.40, 0.30};

// The factor of an age in years, 0 for none; a sheet whose scale ends sooner gives its last
// band's factor (lowest) to every older building.
double AgeFactor(int years, double lowest = 0);

// The end of every building sheet's calculation: completion, age, expropriation and particular
// conditions, each rounded as its box shows it.
struct FinishInput {
    std::array<bool, CompletionCount> stages{}; // finished, frame, infill, plaster, floors
    QString calcDate;                           // the act's valuation date, "yyyy/mm/dd"
    QString permit;                             // the permit date as shown, "dd/mm/yyyy"
    bool expropriated = false;
    double repair = 0, areaCost = 0; // the repair cost; the buildings' area × starting cost
    double oldest = 0;               // the last age factor of a scale that ends sooner
};
struct Finish {
    std::array<double, CompletionCount> completion{}; // each stage's factor, 0 unticked
    int age = 0;                                      // none for an unfinished building
    double ageFactor = 0, expropriated = 0;
    double special = 0; // 1 - repair / areaCost, 0 without an area cost
};
Finish FinishOf(const FinishInput& in);

// Beside the total while both cases (or sections) of a sheet hold an area; both multiply.
inline constexpr char16_t kBothCasesNotice[] = u"Έχουν συμπληρωθεί και οι δύο περιπτώσεις Α και Β";

} // namespace KapaFactors
