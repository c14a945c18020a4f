/*
 * Holds the constant case lists of the particular plot-coefficient rules, one array per
 * municipality. It also holds the two row tables that EidikoSOTableA and EidikoSOTableB return as
 * spans. Each case lists its zone prefix, selector, bounds a and b, SAO code and value, and the
 * cases are tried in the order written. Several municipalities share kAZero. All arrays have
 * static storage, so the returned spans stay valid for the whole program.
 */
#include "EidikoSOTables.h"

namespace {

// Any follows UpTo within each zone and acts as the fallback. Placed first, it would shadow the
// TSAO case. For example, a TSAO of 0.3 in zone Θ gives 1.2, and 0.5 gives 1.0.
constexpr SOCase kA24[] = {
    {u"Θ", SOOn::UpTo, 0.41, 0.0, nullptr, 1.2},
    {u"Θ", SOOn::Any, 0.0, 0.0, nullptr, 1.0},
    {u"Ι", SOOn::UpTo, 0.41, 0.0, nullptr, 1.2},
    {u"Ι", SOOn::Any, 0.0, 0.0, nullptr, 1.0},
};
// A TSAO of 0.25 fails 0.21 and passes 0.31, giving 1.2. A TSAO of 0.5 gives 0.6.
constexpr SOCase kA206[] = {
    {u"Α", SOOn::UpTo, 0.21, 0.0, nullptr, 1.35},
    {u"Α", SOOn::UpTo, 0.31, 0.0, nullptr, 1.2},
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 0.6},
};
// Both Ι and ΙΑ have cases. A label "ΙΑ2" uses only the ΙΑ cases, so with TSAO 0.9 it gets 0.95,
// not 1.0. No u"" case exists, so a label "Α" finds no value and keeps code -1.
constexpr SOCase kA116[] = {
    {u"ΣΤ", SOOn::UpTo, 1.01, 0.0, nullptr, 1.15}, {u"ΣΤ", SOOn::Any, 0.0, 0.0, nullptr, 1.0},
    {u"Η", SOOn::UpTo, 1.01, 0.0, nullptr, 0.95},  {u"Η", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
    {u"ΙΑ", SOOn::UpTo, 1.01, 0.0, nullptr, 0.95}, {u"ΙΑ", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
    {u"Ι", SOOn::UpTo, 1.01, 0.0, nullptr, 1.0},   {u"Ι", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
};
// With TSAO 1.0, zone Β gives 0.6, zone Γ gives 0.6 and zone Δ gives 0.5.
constexpr SOCase kA437[] = {
    {u"Β", SOOn::UpTo, 0.61, 0.0, nullptr, 0.55}, {u"Β", SOOn::UpTo, 1.21, 0.0, nullptr, 0.6},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.7},    {u"Γ", SOOn::UpTo, 0.61, 0.0, nullptr, 1.1},
    {u"Γ", SOOn::UpTo, 1.21, 0.0, nullptr, 0.6},  {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 0.5},
    {u"Δ", SOOn::UpTo, 0.61, 0.0, nullptr, 0.8},  {u"Δ", SOOn::UpTo, 1.21, 0.0, nullptr, 0.5},
    {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 0.4},
};
// Zone Ε's bound is 1.21, unlike 1.71 for Β and Γ.
constexpr SOCase kA158[] = {
    {u"Β", SOOn::UpTo, 1.71, 0.0, nullptr, 2.5}, {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 2.0},
    {u"Γ", SOOn::UpTo, 1.71, 0.0, nullptr, 1.5}, {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 1.6},
    {u"Ε", SOOn::UpTo, 1.21, 0.0, nullptr, 1.6}, {u"Ε", SOOn::Any, 0.0, 0.0, nullptr, 1.9},
};
// Zone Η has no Any case, so a TSAO from just above 0.81 up to 1.81 yields no value.
constexpr SOCase kA127[] = {
    {u"Β", SOOn::UpTo, 2.11, 0.0, nullptr, 0.9},  {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
    {u"Γ1", SOOn::UpTo, 1.61, 0.0, nullptr, 0.9}, {u"Γ1", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
    {u"Η", SOOn::UpTo, 0.81, 0.0, nullptr, 0.85}, {u"Η", SOOn::Above, 1.81, 0.0, nullptr, 0.75},
};
// Zone Α selects by Below and Above 1.41, so a TSAO of exactly 1.41 matches neither. Zone Δ is
// always 0.2.
constexpr SOCase kA951[] = {
    {u"Α", SOOn::Below, 1.41, 0.0, nullptr, 0.4}, {u"Α", SOOn::Above, 1.41, 0.0, nullptr, 0.3},
    {u"Β", SOOn::UpTo, 1.41, 0.0, nullptr, 0.3},  {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.25},
    {u"Γ", SOOn::UpTo, 1.41, 0.0, nullptr, 0.3},  {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 0.25},
    {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 0.2},
};
// The u"" case serves labels that begin with neither Α nor Β. For example, "Γ" gives 0.25.
constexpr SOCase kA10341[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 0.3},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.35},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.25},
};
// Zones Α and Β give 0.6; any other label gives 0.3.
constexpr SOCase kA10344[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 0.6},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.6},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.3},
};
// Zone Γ with SAO code D1 gives 0.75, otherwise 0.65. No u"" case exists, so a label beginning Ζ
// gets no value.
constexpr SOCase kA20002[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 0.85}, {u"Β", SOOn::UpTo, 0.61, 0.0, nullptr, 0.8},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.65}, {u"Γ", SOOn::SAO, 0.0, 0.0, u"D1", 0.75},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 0.65}, {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 0.8},
    {u"Ε", SOOn::Any, 0.0, 0.0, nullptr, 0.5},  {u"ΣΤ", SOOn::Any, 0.0, 0.0, nullptr, 0.5},
};
// Zone Β within 0.79 to 0.81 gives 0.15; otherwise Β gives 0.2.
constexpr SOCase kA20028[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 0.2},
    {u"Β", SOOn::Within, 0.79, 0.81, nullptr, 0.15},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 0.2},
};
// The zone plays no part here; the TSAO bands decide. A TSAO of 0.55 falls in 0.54 to 0.56 and
// gives 0.65, and 0.6 falls through to 0.6.
constexpr SOCase kA10104[] = {
    {u"", SOOn::Within, 0.67, 0.72, nullptr, 0.55}, {u"", SOOn::Within, 0.54, 0.56, nullptr, 0.65},
    {u"", SOOn::Within, 0.46, 0.48, nullptr, 0.75}, {u"", SOOn::Within, 0.86, 0.88, nullptr, 0.5},
    {u"", SOOn::Within, 0.95, 0.97, nullptr, 0.45}, {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.6},
};
// A TSAO of 2.4 gives 0.2, 2.0 gives 0.15, and anything else gives 0.25.
constexpr SOCase kA10097[] = {
    {u"", SOOn::Within, 2.39, 2.41, nullptr, 0.2},
    {u"", SOOn::Within, 1.99, 2.01, nullptr, 0.15},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.25},
};
// Two narrow bands give 0.3; everything else gives 0.25.
constexpr SOCase kA10077[] = {
    {u"", SOOn::Within, 0.04, 0.06, nullptr, 0.3},
    {u"", SOOn::Within, 0.59, 0.61, nullptr, 0.3},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.25},
};
// Main street code 1 gives 0.5, code 2 gives 0.7, and any other code gives 0.6.
constexpr SOCase kA10084[] = {
    {u"", SOOn::Street, 1.0, 0.0, nullptr, 0.5},
    {u"", SOOn::Street, 2.0, 0.0, nullptr, 0.7},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.6},
};
// No fallback case, so an SAO outside these four leaves code -1.
constexpr SOCase kA866[] = {
    {u"", SOOn::SAO, 0.0, 0.0, u"D3", 0.2},
    {u"", SOOn::SAO, 0.0, 0.0, u"XXVI", 0.2},
    {u"", SOOn::SAO, 0.0, 0.0, u"XXXII", 0.25},
    {u"", SOOn::SAO, 0.0, 0.0, u"XXXV", 0.35},
};
// SAO code XXXIV gives 0.8; every other case gives 0.
constexpr SOCase kA1051[] = {
    {u"", SOOn::SAO, 0.0, 0.0, u"XXXIV", 0.8},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.0},
};
// The municipalities whose Σ.Ο. is 0 in every case.
constexpr SOCase kAZero[] = {
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 0.0},
};
// Table B values are TSO percentages, which CalcEidikoSO divides by 100. Here 55 becomes Σ.Ο.
// 0.55.
constexpr SOCase kB1440[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 55.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 55.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 30.0},
    {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 30.0},
};
// Each zone has a single Any case, so the zone prefix alone selects the TSO. For example, zone Ε
// gives 60, which becomes Σ.Ο. 0.6.
constexpr SOCase kB1446[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 85.0}, {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 50.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 55.0}, {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 50.0},
    {u"Ε", SOOn::Any, 0.0, 0.0, nullptr, 60.0}, {u"ΣΤ", SOOn::Any, 0.0, 0.0, nullptr, 55.0},
};
// Main street code 1 gives 20, which becomes 0.2. Any other street gives 10.
constexpr SOCase kB10117[] = {
    {u"", SOOn::Street, 1.0, 0.0, nullptr, 20.0},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 10.0},
};
// Within 0 to 0 matches a TSAO within kEps of zero and gives 30. After that, TSAO 0.3 gives 60,
// 0.5 gives 50 and 0.8 gives 30.
constexpr SOCase kB10315[] = {
    {u"", SOOn::Within, 0.0, 0.0, nullptr, 30.0},
    {u"", SOOn::UpTo, 0.41, 0.0, nullptr, 60.0},
    {u"", SOOn::UpTo, 0.61, 0.0, nullptr, 50.0},
    {u"", SOOn::Any, 0.0, 0.0, nullptr, 30.0},
};
constexpr SOCase kB20004[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 60.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 55.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 45.0},
    {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 50.0},
};
// Zones Α and Β give TSO 100, which becomes Σ.Ο. 1.0 once divided.
constexpr SOCase kB20005[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 100.0}, {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 100.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 70.0},  {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 45.0},
    {u"Ε", SOOn::Any, 0.0, 0.0, nullptr, 35.0},  {u"ΣΤ", SOOn::Any, 0.0, 0.0, nullptr, 40.0},
    {u"Ζ", SOOn::Any, 0.0, 0.0, nullptr, 40.0},  {u"Η", SOOn::Any, 0.0, 0.0, nullptr, 40.0},
};
constexpr SOCase kB20006[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 70.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 50.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 40.0},
    {u"Δ", SOOn::Any, 0.0, 0.0, nullptr, 30.0},
};
constexpr SOCase kB20008[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 25.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 25.0},
    {u"Γ", SOOn::Any, 0.0, 0.0, nullptr, 25.0},
};
constexpr SOCase kB20009[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 35.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 25.0},
};
constexpr SOCase kB20031[] = {
    {u"Α", SOOn::Any, 0.0, 0.0, nullptr, 15.0},
    {u"Β", SOOn::Any, 0.0, 0.0, nullptr, 10.0},
};

// Each municipality appears once here and in kTableB, so row order does not affect RowOf.
constexpr SORow kTableA[] = {
    {24, kA24},       {206, kA206},     {116, kA116},     {437, kA437},     {158, kA158},
    {127, kA127},     {951, kA951},     {10341, kA10341}, {10344, kA10344}, {20002, kA20002},
    {20028, kA20028}, {10104, kA10104}, {10097, kA10097}, {10077, kA10077}, {10084, kA10084},
    {866, kA866},     {1051, kA1051},   {706, kAZero},    {1049, kAZero},   {1209, kAZero},
    {1210, kAZero},   {1211, kAZero},   {1212, kAZero},   {1227, kAZero},   {1228, kAZero},
    {1236, kAZero},   {1237, kAZero},   {1241, kAZero},   {1484, kAZero},   {1485, kAZero},
    {1486, kAZero},   {1487, kAZero},   {1488, kAZero},   {1490, kAZero},   {1494, kAZero},
    {1495, kAZero},
};

constexpr SORow kTableB[] = {
    {1440, kB1440},   {1446, kB1446},   {10117, kB10117}, {10315, kB10315}, {20004, kB20004},
    {20005, kB20005}, {20006, kB20006}, {20008, kB20008}, {20009, kB20009}, {20031, kB20031},
};

} // namespace

// Converts to a span over the static array and copies no rows.
std::span<const SORow> EidikoSOTableA() {
    return kTableA;
}

std::span<const SORow> EidikoSOTableB() {
    return kTableB;
}
