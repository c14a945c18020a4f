#pragma once

#include "core/records/LocationLayout.h"
#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of a ΦΥΑΑ 1 to 5 sheet (FyaaRecord), stored whole in the Details of "FYAA.db".
// The common part first, then each sheet's own block, named after the sheet's boxes; the
// same offset is a different box on each sheet.
namespace FyaaLayout {
inline constexpr int Size = 5032;

inline constexpr TextField DOY{0, 40};
inline constexpr TextField Etos{41, 4};

// The sheet's location (TLocationRec), handed to the zone engine on every load.
inline constexpr BytesField Location{46, LocationLayout::Size};

// The place as the location tab shows it: region, regional unit, municipality, municipal
// unit, settlement (1 to 5), then the main street and its number whole, then streets 2 to 6.
constexpr TextField PlaceName(int i) {
    return {762 + 51 * (i - 1), 50};
}
inline constexpr TextField Odos1{1017, 50};
inline constexpr TextField Number{1068, 10};
constexpr TextField Odos(int i) {
    return {1079 + 51 * (i - 2), 50};
} // 2 to 6

// The coefficients of the zone's three editions (0: 2015, 1: 2016, 2: 2018), eight each in the
// order zone, zone price, SE, SAO, SAO price, SO, TO, K; as their boxes showed them.
inline constexpr int EditionCount = 3;
inline constexpr int EditionBoxes = 8;
constexpr NumberTextField ZoneHistory(int edition, int box) {
    return {1334 + 16 * (EditionBoxes * edition + box)};
}

// PersonCount SheetPerson slots, the first at Persons.
inline constexpr int Persons = 1718;
inline constexpr int PersonCount = 4;

// Each sheet's own: a byte per check box, then a string[15] per box.
inline constexpr BytesField CheckBytes{2850, 100};
inline constexpr BytesField Boxes{2950, 1280};

// The zone's working values (the edition of the valuation date) at the head of the boxes, the
// same on every sheet: zone, zone price, SE, SAO, SAO price, SO, TO, K, as their boxes showed
// them.
constexpr NumberTextField Working(int box) {
    return {2950 + 16 * box};
}

inline constexpr BytesField ProsopsFlags{4230, 26}; // TProsopsFlags
inline constexpr BytesField ReservedPersons{4256, 4 * 52};
inline constexpr BytesField Reserved{4464, 442};

inline constexpr TextField DimosCode{4906, 25};
inline constexpr TextField ProgramCode{4932, 25};
inline constexpr TextField DromosCode{4958, 25};
inline constexpr TextField OTCode{4984, 25}; // the block

inline constexpr TextField AdeiaDate{5010, 10};     // the permit date as shown, "dd/mm/yyyy"
inline constexpr TextField AxiesCalcDate{5021, 10}; // the act's valuation date, "yyyy/mm/dd"

// Where the location block keeps the place's names, main street and number (shorter copies).
constexpr TextField LocationPlaceName(int i) {
    constexpr TextField names[] = {LocationLayout::Periferia, LocationLayout::PerEnotita,
                                   LocationLayout::Dimos, LocationLayout::DimEnotita,
                                   LocationLayout::Oikismos};
    return At(Location.offset, names[i - 1]);
}
inline constexpr TextField LocationOdos1 = At(Location.offset, LocationLayout::MainName);
inline constexpr TextField LocationNumber = At(Location.offset, LocationLayout::Number);

namespace Fyaa1 {
inline constexpr BoolField cb102{2850};
inline constexpr BoolField cb103{2851};
inline constexpr BoolField cb104{2852};
inline constexpr BoolField cb105{2853};
inline constexpr BoolField cb108{2854};
inline constexpr BoolField cb109{2855};
inline constexpr BoolField cb110{2856};
inline constexpr BoolField cb111{2857};
inline constexpr BoolField cb112{2858};
inline constexpr BoolField cb113{2859};
inline constexpr BoolField cb114{2860};
inline constexpr BoolField cb116{2861}; // listed
inline constexpr BoolField cb117{2862}; // to be expropriated
inline constexpr BoolField cb118{2863};
inline constexpr BoolField cb119{2864};
inline constexpr BoolField cb121{2865};
inline constexpr BoolField cb122{2866};
inline constexpr BoolField cb123{2867};
inline constexpr BoolField cb124{2868};
inline constexpr BoolField cb125{2869};
inline constexpr BoolField cb126{2870};
inline constexpr BoolField cb127{2871};
inline constexpr BoolField cbYpogeio{2872};
inline constexpr BoolField cbIsogeio{2873};
inline constexpr BoolField cbA{2874};
inline constexpr BoolField cbB{2875};
inline constexpr BoolField cbC{2876};
inline constexpr BoolField cbD{2877};
inline constexpr BoolField cbE{2878};
inline constexpr BoolField cbST{2879};
inline constexpr BoolField cbApop1{2880};
inline constexpr BoolField cbApop2{2881};
inline constexpr BoolField cbApop3{2882};
inline constexpr BoolField cbApop4{2883};
inline constexpr BoolField cbApop5{2884};

// The working coefficients of the zone.
inline constexpr NumberTextField edZoni = Working(0);
inline constexpr NumberTextField edTZ = Working(1);
inline constexpr NumberTextField edSE = Working(2);
inline constexpr NumberTextField edSAO = Working(3);
inline constexpr NumberTextField edTSAO = Working(4);
inline constexpr NumberTextField edSO = Working(5);
inline constexpr NumberTextField edTO = Working(6);
inline constexpr NumberTextField edK = Working(7);
// Area, age and particular coefficient are kept twice: these copies are reloaded, the copies
// in line order below are for the printed pages.
inline constexpr NumberTextField ed107{3078}; // the area
inline constexpr NumberTextField edPalaiotita{3094};
inline constexpr NumberTextField ed118{3110};
inline constexpr NumberTextField ed101{3126};
inline constexpr NumberTextField ed102{3142};
inline constexpr NumberTextField ed103{3158};
inline constexpr NumberTextField ed104{3174};
inline constexpr NumberTextField ed105{3190};
inline constexpr NumberTextField ed106{3206};
inline constexpr NumberTextField ed107Line{3222};
inline constexpr NumberTextField ed108{3238};
inline constexpr NumberTextField edSE1{3254};
inline constexpr NumberTextField ed109{3270};
inline constexpr NumberTextField ed110{3286};
inline constexpr NumberTextField ed111{3302};
inline constexpr NumberTextField ed112{3318};
inline constexpr NumberTextField ed113{3334};
inline constexpr NumberTextField ed114{3350};
inline constexpr NumberTextField ed115{3366};
inline constexpr NumberTextField ed116{3382};
inline constexpr NumberTextField ed117{3398};
inline constexpr NumberTextField ed118Line{3414};
inline constexpr NumberTextField edPalaiotitaLine{3430};
inline constexpr NumberTextField ed119{3446};
inline constexpr NumberTextField ed120{3462};
inline constexpr NumberTextField ed121{3478};
inline constexpr NumberTextField ed122{3494};
inline constexpr NumberTextField ed123{3510};
inline constexpr NumberTextField ed124{3526};
inline constexpr NumberTextField ed125{3542};
inline constexpr NumberTextField ed126{3558};
inline constexpr NumberTextField ed127{3574};
inline constexpr NumberTextField ed128{3590}; // the value
inline constexpr NumberTextField edTotalSurf{3606};
inline constexpr NumberTextField edOrofos{3622};
inline constexpr NumberTextField edMikti{3638};
} // namespace Fyaa1

// The professional premises. Where a box is kept more than once, the first place is the one
// reloaded and the copies (CopyN) stand where the printed pages read them.
namespace Fyaa2 {
inline constexpr BoolField cb202{2850}; // frontage: one street
inline constexpr BoolField cb203{2851}; // two or more streets, a square
inline constexpr BoolField cb204{2852}; // building lines 6 m apart or less
inline constexpr BoolField cb205{2853}; // only on the yard or an arcade: ground floor, basement
inline constexpr BoolField cb206{2854}; // the same on another floor
inline constexpr BoolField cb207{2855}; // blind arcade or no frontage: ground floor, basement
inline constexpr BoolField cb208{2856}; // the same on another floor
inline constexpr BoolField cb210{2857}; // ground floor entered only from inside the building
inline constexpr BoolField cb212{2858}; // basement entered only from inside the building
inline constexpr BoolField cb215{2859}; // outer walls of 0,50 m or more
inline constexpr BoolField cb216{2860}; // area bands, set by the area
inline constexpr BoolField cb217{2861};
inline constexpr BoolField cb218{2862};
inline constexpr BoolField cb219{2863};
inline constexpr BoolField cb220{2864};
inline constexpr BoolField cb221{2865};
inline constexpr BoolField cb223{2866}; // listed
inline constexpr BoolField cb224{2867}; // to be expropriated
inline constexpr BoolField cb225{2868}; // damaged
inline constexpr BoolField cb226{2869}; // completed
inline constexpr BoolField cb228{2870}; // construction
inline constexpr BoolField cb229{2871};
inline constexpr BoolField cb230{2872};
inline constexpr BoolField cb231{2873}; // roof
inline constexpr BoolField cb232{2874}; // equipment
inline constexpr BoolField cb233{2875};
inline constexpr BoolField cb234{2876};
inline constexpr BoolField cb235{2877}; // co-ownership
inline constexpr BoolField cbYpogeio{2878};
inline constexpr BoolField cbIsogeio{2879};
inline constexpr BoolField cbOrofos{2880};    // an upper floor
inline constexpr BoolField cbStatmKato{2881}; // basement ceiling at or below ground level
inline constexpr BoolField cbStatmPano{2882}; // above it
inline constexpr BoolField cbAOr{2883};
inline constexpr BoolField cbBOr{2884};
inline constexpr BoolField cbCOr{2885};
inline constexpr BoolField cbDOr{2886};
inline constexpr BoolField cbEOr{2887};   // 5th floor and above
inline constexpr BoolField cbApop1{2888}; // completion stages
inline constexpr BoolField cbApop2{2889};
inline constexpr BoolField cbApop3{2890};
inline constexpr BoolField cbApop4{2891};
inline constexpr BoolField cbApop5{2892};

// After the working coefficients (Working):
inline constexpr NumberTextField edKB{3078};       // frontage length for the depth criterion
inline constexpr NumberTextField edEpifania{3094}; // the area
inline constexpr NumberTextField edPalaiotita{3110};
inline constexpr NumberTextField ed225{3126};
inline constexpr NumberTextField ed201{3142};
inline constexpr NumberTextField ed202{3158};
inline constexpr NumberTextField ed203{3174};
inline constexpr NumberTextField ed204{3190};
inline constexpr NumberTextField ed205{3206};
inline constexpr NumberTextField ed206{3222};
inline constexpr NumberTextField ed207{3238};
inline constexpr NumberTextField ed208{3254};
inline constexpr NumberTextField edSE1{3270};
inline constexpr NumberTextField ed209{3286};
inline constexpr NumberTextField ed209Copy2{3302};
inline constexpr NumberTextField ed209Copy3{3318};
inline constexpr NumberTextField ed210{3334};
inline constexpr NumberTextField edSE2{3350};
inline constexpr NumberTextField edSE3{3366};
inline constexpr NumberTextField edSE3Copy2{3382};
inline constexpr NumberTextField edSE4{3398};
inline constexpr NumberTextField edSE4Copy2{3414};
inline constexpr NumberTextField ed211{3430};
inline constexpr NumberTextField ed212{3446};
inline constexpr NumberTextField edSE5{3462};
inline constexpr NumberTextField ed213{3478};
inline constexpr NumberTextField edKBCopy2{3494};
inline constexpr NumberTextField edKB1{3510};
inline constexpr NumberTextField edTotalKB{3526};
inline constexpr NumberTextField edEpifaniaCopy2{3542};
inline constexpr NumberTextField edEpifania1{3558}; // edEpifania2 shows the same and is not kept
inline constexpr NumberTextField edKB2{3574};
inline constexpr NumberTextField edEpifania3{3590};
inline constexpr NumberTextField edKB3{3606};
inline constexpr NumberTextField edEpifania4{3622};
inline constexpr NumberTextField edEpifania5{3638};
inline constexpr NumberTextField edPatari{3654}; // mezzanine
inline constexpr NumberTextField edPatari1{3670};
inline constexpr NumberTextField ed214{3686};
inline constexpr NumberTextField ed214Copy2{3702};
inline constexpr NumberTextField ed215{3718};
inline constexpr NumberTextField ed216{3734};
inline constexpr NumberTextField ed217{3750};
inline constexpr NumberTextField ed218{3766};
inline constexpr NumberTextField ed219{3782};
inline constexpr NumberTextField ed220{3798};
inline constexpr NumberTextField ed221{3814};
inline constexpr NumberTextField ed222{3830};
inline constexpr NumberTextField ed223{3846};
inline constexpr NumberTextField ed224{3862};
inline constexpr NumberTextField ed225Copy2{3878};
inline constexpr NumberTextField ed226{3894};
inline constexpr NumberTextField ed227{3910};
inline constexpr NumberTextField ed228{3926};
inline constexpr NumberTextField ed229{3942};
inline constexpr NumberTextField ed230{3958};
inline constexpr NumberTextField ed231{3974};
inline constexpr NumberTextField ed232{3990};
inline constexpr NumberTextField ed233{4006};
inline constexpr NumberTextField ed234{4022};
inline constexpr NumberTextField ed235{4038};
inline constexpr NumberTextField ed236{4054}; // the value
inline constexpr NumberTextField edTotalSurf{4070};
inline constexpr NumberTextField edOrofos{4086}; // the floor as typed
inline constexpr NumberTextField edMikti{4102};
// The permit date is the common AdeiaDate.
} // namespace Fyaa2

// The plot. Kept twice like the premises' boxes; the plot has no permit date and leaves
// AdeiaDate as it finds it.
namespace Fyaa3 {
inline constexpr BoolField cb303{2850}; // frontage: one street
inline constexpr BoolField cb304{2851}; // two or more streets, a square
inline constexpr BoolField cb305{2852}; // building lines 6 m apart or less
inline constexpr BoolField cb306{2853}; // reached only through a servitude of passage
inline constexpr BoolField cb309{2854}; // not buildable, cannot be regularised
inline constexpr BoolField cb310{2855}; // not buildable, can be regularised
inline constexpr BoolField cb311{2856}; // to be expropriated
inline constexpr BoolField cb312{2857}; // building permits suspended
inline constexpr BoolField cb313{2858}; // reserved for archaeological research
inline constexpr BoolField cb314{2859}; // plot fraction of a given building area
inline constexpr BoolField cb315{2860}; // plot fraction of the unbuilt remainder
inline constexpr BoolField cb316{2861}; // co-ownership
inline constexpr BoolField cb318{2862}; // thousandths above the exhausted building coefficient

// After the working coefficients (Working), first the boxes that are reloaded:
inline constexpr NumberTextField edKB{3078};       // frontage length for the depth criterion
inline constexpr NumberTextField edEpifania{3094}; // the area
// The plot fraction's terms as typed (its row for line 314; line 315's row shows the same).
inline constexpr NumberTextField edTEp{3110};
inline constexpr NumberTextField edIsog{3126};
inline constexpr NumberTextField edTE{3142};
inline constexpr NumberTextField edSAO3{3158};
inline constexpr NumberTextField edK3{3174};
inline constexpr NumberTextField edEpifVertIdiokt{3190}; // area of a vertical ownership
inline constexpr NumberTextField ed319{3206};            // the thousandths of line 319
// Then the computed ones in line order, and the copies for the printed pages.
inline constexpr NumberTextField edTZ1{3222};
inline constexpr NumberTextField edSAO1{3238};
inline constexpr NumberTextField edTO1{3254};
inline constexpr NumberTextField edSE1{3270};
inline constexpr NumberTextField edK1{3286};
inline constexpr NumberTextField ed301{3302};
inline constexpr NumberTextField edTO2{3318};
inline constexpr NumberTextField edTO3{3334};
inline constexpr NumberTextField edTO4{3350};
inline constexpr NumberTextField edK2{3366};
inline constexpr NumberTextField edSEMeionEna{3382};
inline constexpr NumberTextField edTO5{3398};
inline constexpr NumberTextField edSAO2{3414};
inline constexpr NumberTextField edDTO{3430};
inline constexpr NumberTextField ed302{3446};
inline constexpr NumberTextField ed303{3462};
inline constexpr NumberTextField ed304{3478};
inline constexpr NumberTextField ed305{3494};
inline constexpr NumberTextField ed306{3510};
inline constexpr NumberTextField edKBCopy2{3526};
inline constexpr NumberTextField edKB1{3542};
inline constexpr NumberTextField edTotalKB{3558};
inline constexpr NumberTextField edEpifaniaCopy2{3574};
inline constexpr NumberTextField edEpifania1{3590};
inline constexpr NumberTextField edKB2{3606};
inline constexpr NumberTextField edEpifania2{3622};
inline constexpr NumberTextField edKB3{3638};
inline constexpr NumberTextField edEpifania3{3654};
inline constexpr NumberTextField ed307{3670};
inline constexpr NumberTextField ed308{3686};
inline constexpr NumberTextField ed309{3702};
inline constexpr NumberTextField ed310{3718};
inline constexpr NumberTextField ed311{3734};
inline constexpr NumberTextField ed312{3750};
inline constexpr NumberTextField ed313{3766};
inline constexpr NumberTextField edSE3{3782};
inline constexpr NumberTextField edEpifania4{3798}; // reloaded too
inline constexpr NumberTextField edSEMeionEna1{3814};
inline constexpr NumberTextField edSE4{3830};
inline constexpr NumberTextField edEpifania5{3846};
inline constexpr NumberTextField edSEMeionEna2{3862};
inline constexpr NumberTextField ed316{3878}; // no reader; the pages read the copy
inline constexpr NumberTextField edEpifVertIdioktCopy2{3894};
inline constexpr NumberTextField edEpifania6{3910};
inline constexpr NumberTextField ed314{3926};
inline constexpr NumberTextField ed315{3942};
inline constexpr NumberTextField ed316Copy2{3958};
inline constexpr NumberTextField ed317{3974};
inline constexpr NumberTextField ed318{3990};
inline constexpr NumberTextField ed319Copy2{4006};
inline constexpr NumberTextField ed320{4022}; // the value
// For a particular SAO: kept and reloaded, computed with nothing.
inline constexpr NumberTextField edEpifSAO1{4038};
inline constexpr NumberTextField edEpifSAO2{4054};
inline constexpr NumberTextField edEpifK{4070};
} // namespace Fyaa3

// The storage room. Area and age are kept twice: the first places are reloaded, the copies in
// line order are for the printed page.
namespace Fyaa4 {
inline constexpr BoolField cb406{2850}; // basement entered only from inside the building
inline constexpr BoolField cb408{2851}; // outer walls of 0,50 m or more
inline constexpr BoolField cb410{2852}; // listed
inline constexpr BoolField cb411{2853}; // to be expropriated
inline constexpr BoolField cb412{2854}; // damaged
inline constexpr BoolField cb413{2855}; // completed
inline constexpr BoolField cb414{2856}; // completion stages
inline constexpr BoolField cb415{2857};
inline constexpr BoolField cb416{2858};
inline constexpr BoolField cb418{2859}; // construction
inline constexpr BoolField cb419{2860};
inline constexpr BoolField cb420{2861};
inline constexpr BoolField cb421{2862}; // roof
inline constexpr BoolField cb422{2863}; // co-ownership
inline constexpr BoolField cbYpogeio{2864};
inline constexpr BoolField cbIsogeio{2865};
inline constexpr BoolField cbEis1{2866}; // basement entrance: from the street
inline constexpr BoolField cbEis2{2867}; // from the yard, an atrium or an arcade
inline constexpr BoolField cbEis3{2868}; // from a ground-floor shop

// After the working coefficients (Working):
inline constexpr NumberTextField ed407{3078}; // the area
inline constexpr NumberTextField edPalaiotita{3094};
inline constexpr NumberTextField ed401{3110};
inline constexpr NumberTextField ed402{3126};
inline constexpr NumberTextField ed403{3142};
inline constexpr NumberTextField ed404{3158};
inline constexpr NumberTextField ed405{3174};
inline constexpr NumberTextField ed406{3190};
inline constexpr NumberTextField edSE1{3206};
inline constexpr NumberTextField edSE2{3222};
inline constexpr NumberTextField edSE3{3238};
inline constexpr NumberTextField ed407Copy2{3254};
inline constexpr NumberTextField ed408{3270};
inline constexpr NumberTextField ed409{3286};
inline constexpr NumberTextField ed410{3302};
inline constexpr NumberTextField ed411{3318};
inline constexpr NumberTextField ed412{3334}; // reloaded: the conditions dialog's
inline constexpr NumberTextField edPalaiotitaCopy2{3350};
inline constexpr NumberTextField ed413{3366};
inline constexpr NumberTextField ed414{3382};
inline constexpr NumberTextField ed415{3398};
inline constexpr NumberTextField ed416{3414};
inline constexpr NumberTextField ed418{3430};
inline constexpr NumberTextField ed419{3446};
inline constexpr NumberTextField ed420{3462};
inline constexpr NumberTextField ed421{3478};
inline constexpr NumberTextField ed422{3494};
inline constexpr NumberTextField ed423{3510}; // the value
// The permit date is the common AdeiaDate.
} // namespace Fyaa4

// The parking space. Area and age are kept twice: the first place is reloaded, the copy stands
// where the printed page reads it.
namespace Fyaa5 {
inline constexpr BoolField cb503{2850}; // open air on the plot or a roof
inline constexpr BoolField cb504{2851}; // under the pilotis
inline constexpr BoolField cb507{2852}; // listed
inline constexpr BoolField cb508{2853}; // to be expropriated
inline constexpr BoolField cb509{2854}; // damaged
inline constexpr BoolField cb510{2855}; // completed
inline constexpr BoolField cb511{2856}; // completion stages
inline constexpr BoolField cb512{2857};
inline constexpr BoolField cb513{2858};
inline constexpr BoolField cb514{2859}; // construction
inline constexpr BoolField cb515{2860};
inline constexpr BoolField cb516{2861};
inline constexpr BoolField cb517{2862}; // roof
inline constexpr BoolField cb518{2863}; // co-ownership
inline constexpr BoolField cbYpogeio{2864};
inline constexpr BoolField cbIsogeio{2865};
inline constexpr BoolField cbOrofos{2866};

// After the working coefficients (Working); edSE1 is not kept.
inline constexpr NumberTextField ed505{3078}; // the area
inline constexpr NumberTextField edPalaiotita{3094};
inline constexpr NumberTextField ed501{3110};
inline constexpr NumberTextField ed502{3126};
inline constexpr NumberTextField ed503{3142};
inline constexpr NumberTextField ed504{3158};
inline constexpr NumberTextField ed505Copy2{3174};
inline constexpr NumberTextField ed506{3190};
inline constexpr NumberTextField edPalaiotitaCopy2{3206};
inline constexpr NumberTextField ed507{3222};
inline constexpr NumberTextField ed508{3238};
inline constexpr NumberTextField ed509{3254}; // reloaded: the conditions dialog's coefficient
inline constexpr NumberTextField ed510{3270};
inline constexpr NumberTextField ed511{3286};
inline constexpr NumberTextField ed512{3302};
inline constexpr NumberTextField ed513{3318};
inline constexpr NumberTextField ed514{3334};
inline constexpr NumberTextField ed515{3350};
inline constexpr NumberTextField ed516{3366};
inline constexpr NumberTextField ed517{3382};
inline constexpr NumberTextField ed518{3398};
inline constexpr NumberTextField ed519{3414}; // the value
// The permit date is the common AdeiaDate.
} // namespace Fyaa5
} // namespace FyaaLayout
