#pragma once

#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of the land sheet (AaghsRecord), stored whole in the Details of "AAGHS.db". Its
// fields are named after the boxes they keep.
namespace AaghsLayout {
inline constexpr int Kind = 21; // the land sheet's kind in the sheet lists; not stored in the row
inline constexpr int Size = 2906;

inline constexpr TextField DOY{0, 40};
inline constexpr TextField Etos{41, 4};
inline constexpr TextField Nomarxia{46, 50};
inline constexpr TextField Dimos{97, 50};
inline constexpr TextField DimDiam{148, 50};
inline constexpr TextField Thesi{199, 50};
inline constexpr TextField Adress{250, 80};

// The land zone's starting prices as the picker gave them, and its rows in the picker's lists
// (-1 none).
inline constexpr Real48Field ABA{331};   // initial basic value
inline constexpr Real48Field EBA{337};   // particular basic value
inline constexpr Real48Field TOarx{343}; // initial plot value
inline constexpr Int16Field ABAIndex{349};
inline constexpr Int16Field EBA1Index{351};
inline constexpr Int16Field EBA2Index{353};
inline constexpr Int16Field SeaIndex{355};

// PersonCount SheetPerson slots, the first at Persons; a fourth slot's room after them.
inline constexpr int Persons = 357;
inline constexpr int PersonCount = 3;
inline constexpr BytesField ReservedPerson{1206, 283};

// A byte per check box, then a string[15] per box; the room between and after them is
// reserved.
inline constexpr BytesField CheckBytes{1489, 100};
inline constexpr BytesField Boxes{1589, 1280};
inline constexpr BytesField ReservedChecks{1553, 36};
inline constexpr BytesField ReservedBoxes{2405, 144};
inline constexpr BytesField ReservedTail{2581, 288};

inline constexpr BoolField cb102{1489};  // co-ownership
inline constexpr BoolField cb103a{1490}; // frontage: national or regional road
inline constexpr BoolField cb103b{1491};
inline constexpr BoolField cb103c{1492};
inline constexpr BoolField cb104{1493};  // no frontage (blind)
inline constexpr BoolField cb105a{1494}; // distance from the sea: up to 100 m
inline constexpr BoolField cb105b{1495};
inline constexpr BoolField cb105c{1496};
inline constexpr BoolField cb105d{1497};
inline constexpr BoolField cb105e{1498};
inline constexpr BoolField cb106{1499};  // to be expropriated
inline constexpr BoolField cb204a{1500}; // use: annual crop
inline constexpr BoolField cb204b{1501};
inline constexpr BoolField cb204c{1502};
inline constexpr BoolField cb205a{1503}; // irrigated
inline constexpr BoolField cb205b{1504};
inline constexpr BoolField cb206{1505};  // pasture
inline constexpr BoolField cb207{1506};  // forest
inline constexpr BoolField cb208{1507};  // mine or quarry
inline constexpr BoolField cb209{1508};  // open-air exhibitions, car parks
inline constexpr BoolField cb303a{1509}; // building 1: use
inline constexpr BoolField cb303b{1510};
inline constexpr BoolField cb303c{1511};
inline constexpr BoolField cb303d{1512};
inline constexpr BoolField cb303e{1513};
inline constexpr BoolField cb303f{1514};
inline constexpr BoolField cb303g{1515};
inline constexpr BoolField cb303h{1516};
inline constexpr BoolField cb304{1517};  // older than 30 years or makeshift
inline constexpr BoolField cb305{1518};  // no electricity
inline constexpr BoolField cb306{1519};  // no water supply
inline constexpr BoolField cb307{1520};  // damaged above half its value
inline constexpr BoolField cb403a{1521}; // position
inline constexpr BoolField cb403b{1522};
inline constexpr BoolField cb403c{1523};
inline constexpr BoolField cb403d{1524};
inline constexpr BoolField cb404a{1525}; // size bands, set by the area
inline constexpr BoolField cb404b{1526};
inline constexpr BoolField cb404c{1527};
inline constexpr BoolField cb404d{1528};
inline constexpr BoolField cbk2303_1{1529}; // building 2: use
inline constexpr BoolField cbk2303_2{1530};
inline constexpr BoolField cbk2303_3{1531};
inline constexpr BoolField cbk2303_4{1532};
inline constexpr BoolField cbk2303_5{1533};
inline constexpr BoolField cbk2303_6{1534};
inline constexpr BoolField cbk2303_7{1535};
inline constexpr BoolField cbk2303_8{1536};
inline constexpr BoolField cbk2304{1537}; // its particular conditions
inline constexpr BoolField cbk2305{1538};
inline constexpr BoolField cbk2306{1539};
inline constexpr BoolField cbk2307{1540};
inline constexpr BoolField cbk3303_1{1541}; // building 3: use
inline constexpr BoolField cbk3303_2{1542};
inline constexpr BoolField cbk3303_3{1543};
inline constexpr BoolField cbk3303_4{1544};
inline constexpr BoolField cbk3303_5{1545};
inline constexpr BoolField cbk3303_6{1546};
inline constexpr BoolField cbk3303_7{1547};
inline constexpr BoolField cbk3303_8{1548};
inline constexpr BoolField cbk3304{1549};
inline constexpr BoolField cbk3305{1550};
inline constexpr BoolField cbk3306{1551};
inline constexpr BoolField cbk3307{1552};

// The basic value, the plot value and the further-exploitation value.
inline constexpr NumberTextField edBA{1589};
inline constexpr NumberTextField edAOik{1605};
inline constexpr NumberTextField edAD{1621};
inline constexpr NumberTextField ed101{1637}; // their sum
inline constexpr NumberTextField ed102{1653};
inline constexpr NumberTextField ed103{1669};
inline constexpr NumberTextField ed104{1685};
inline constexpr NumberTextField ed105{1701};
inline constexpr NumberTextField ed106{1717};
inline constexpr NumberTextField ed110{1733}; // the value
inline constexpr NumberTextField ed201{1749}; // the area
inline constexpr NumberTextField ed202{1765};
inline constexpr NumberTextField ed203{1781};
inline constexpr NumberTextField ed204{1797};
inline constexpr NumberTextField ed205{1813};
inline constexpr NumberTextField ed206{1829};
inline constexpr NumberTextField ed207{1845};
inline constexpr NumberTextField ed208{1861};
inline constexpr NumberTextField ed209{1877};
inline constexpr NumberTextField ed210{1893}; // the basic value
inline constexpr NumberTextField ed301{1909}; // the initial plot value, common to the buildings
inline constexpr NumberTextField ed302{1925}; // building 1: its size
inline constexpr NumberTextField ed303{1941};
inline constexpr NumberTextField ed304{1957};
inline constexpr NumberTextField ed305{1973};
inline constexpr NumberTextField ed306{1989};
inline constexpr NumberTextField ed307{2005};
inline constexpr NumberTextField ed310{2021}; // building 1: its plot value
inline constexpr NumberTextField ed401{2037}; // the initial plot value
inline constexpr NumberTextField ed402{2053}; // the area again
inline constexpr NumberTextField ed403{2069};
inline constexpr NumberTextField ed404{2085};
// Hidden: the area left for further exploitation, the area times the position and size
// coefficients, and the part beyond the building (405III).
inline constexpr NumberTextField ed405{2101};
inline constexpr NumberTextField ed405I{2117};
inline constexpr NumberTextField ed405II{2133}; // the building's main area, typed
inline constexpr NumberTextField ed405III{2149};
inline constexpr NumberTextField ed410{2165}; // the further-exploitation value
// Building 2: size, use, particular conditions, plot value.
inline constexpr NumberTextField edK2302{2181};
inline constexpr NumberTextField edK2303{2197};
inline constexpr NumberTextField edK2304{2213};
inline constexpr NumberTextField edK2305{2229};
inline constexpr NumberTextField edK2306{2245};
inline constexpr NumberTextField edK2307{2261};
inline constexpr NumberTextField edK2310{2277};
// Building 3, likewise; its use and conditions boxes are spelled edk….
inline constexpr NumberTextField edK3302{2293};
inline constexpr NumberTextField edk3303{2309};
inline constexpr NumberTextField edk3304{2325};
inline constexpr NumberTextField edk3305{2341};
inline constexpr NumberTextField edk3306{2357};
inline constexpr NumberTextField edk3307{2373};
inline constexpr NumberTextField edK3310{2389};
inline constexpr NumberTextField ed311{2549};       // the value of any further buildings
inline constexpr NumberTextField edTotalAOik{2565}; // the plot value of all buildings

inline constexpr TextField SelectedDimCode{2869, 25}; // the land zone's row code
inline constexpr TextField AxiesCalcDate{2895, 10};   // the act's valuation date, "yyyy/mm/dd"
} // namespace AaghsLayout
