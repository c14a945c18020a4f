#pragma once

#include "core/records/SheetPersonLayout.h"
#include "platform/record/RecordFields.h"

// The image of a Κ1 to Κ9 sheet (KapaRecord, kinds 11 to 19), stored whole in the Details of
// "KAPA.db". The common part first, then each sheet's own block, named after the sheet's boxes;
// the same offset is a different box on each sheet. The description is the row's, not the
// image's (SheetRecord::EntypoDescr).
namespace KapaLayout {
inline constexpr int Size = 2721;

inline constexpr TextField DOY{0, 30}; // the edit takes no more than is kept
inline constexpr TextField Etos{31, 10};
inline constexpr TextField Ektimisi{42, 10};
inline constexpr TextField Nomarxia{53, 50};
inline constexpr TextField Dimos{104, 50};
inline constexpr TextField DimDiam{155, 50};
inline constexpr TextField Thesi{206, 50};
inline constexpr TextField Dromos{257, 30};
inline constexpr TextField Perimetros{288, 100}; // the surrounding streets
inline constexpr BoolField Plateia{389};
inline constexpr BoolField Doyleia{390};
inline constexpr NumberTextField Ekkinisi{391}; // the starting price as shown

// Each sheet's own: a byte per check box, then a string[15] per box. A sheet writes the start
// of each; the rest of the region is zero.
inline constexpr BytesField KindRegion{407, 1160};
inline constexpr BytesField CheckBytes{407, 100};
inline constexpr BytesField Boxes{507, 1060};

// The whole building's area that chooses the size band, as its box showed it (three
// decimals). Kept in a box slot that no sheet's block reaches, the same on every kind that
// has the box, so that a reopened or recalculated sheet keeps the band it had chosen. Records
// written before it hold zeros here, which read as empty.
inline constexpr NumberTextField TotalSurf{1499};

// PersonCount SheetPerson slots, the first at Persons.
inline constexpr int Persons = 1567;
inline constexpr int PersonCount = 4;

inline constexpr TextField AdeiaDate{2699, 10};     // the permit date as shown, "dd/mm/yyyy"
inline constexpr TextField AxiesCalcDate{2710, 10}; // the act's valuation date, "yyyy/mm/dd"

// The residence: cb1nn at 407 + (nn - 101), ed1nn at 507 + 16 (nn - 101). The coefficient
// boxes beside the check boxes (ed120S …) are the design's and are not kept.
namespace K1 {
inline constexpr BoolField cb101{407}; // the area factor's group, 1,15 to 1,00
inline constexpr BoolField cb102{408};
inline constexpr BoolField cb103{409};
inline constexpr BoolField cb104{410};
inline constexpr BoolField cb105{411}; // size bands, set by the area
inline constexpr BoolField cb106{412};
inline constexpr BoolField cb107{413};
inline constexpr BoolField cb108{414}; // construction and equipment
inline constexpr BoolField cb109{415};
inline constexpr BoolField cb110{416};
inline constexpr BoolField cb111{417};
inline constexpr BoolField cb112{418};
inline constexpr BoolField cb113{419};
inline constexpr BoolField cb114{420};
inline constexpr BoolField cb115{421};
inline constexpr BoolField cb116{422};
inline constexpr BoolField cb117{423}; // finished
inline constexpr BoolField cb118{424}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb119{425};
inline constexpr BoolField cb120{426};
inline constexpr BoolField cb121{427};
inline constexpr BoolField cb122{428}; // to be expropriated
inline constexpr BoolField Expropriated = cb122;

inline constexpr NumberTextField ed101{507}; // starting cost
inline constexpr NumberTextField ed102{523}; // × 1,40
inline constexpr NumberTextField ed103{539}; // case Α: the property's area
inline constexpr NumberTextField ed104{555}; // the area factor
inline constexpr NumberTextField ed105{571};
inline constexpr NumberTextField ed106{587};
inline constexpr NumberTextField ed107{603};
inline constexpr NumberTextField ed108{619};
inline constexpr NumberTextField ed109{635};
inline constexpr NumberTextField ed110{651};
inline constexpr NumberTextField ed111{667}; // case Α's equivalent area
inline constexpr NumberTextField ed112{683}; // case Β: the whole building's areas
inline constexpr NumberTextField ed113{699};
inline constexpr NumberTextField ed114{715};
inline constexpr NumberTextField ed115{731};
inline constexpr NumberTextField ed116{747};
inline constexpr NumberTextField ed117{763};
inline constexpr NumberTextField ed118{779}; // case Β's equivalent area
inline constexpr NumberTextField ed119{795}; // size factor
inline constexpr NumberTextField ed120{811}; // construction and equipment
inline constexpr NumberTextField ed121{827};
inline constexpr NumberTextField ed122{843};
inline constexpr NumberTextField ed123{859};
inline constexpr NumberTextField ed124{875};
inline constexpr NumberTextField ed125{891};
inline constexpr NumberTextField ed126{907};
inline constexpr NumberTextField ed127{923};
inline constexpr NumberTextField ed128{939};
inline constexpr NumberTextField ed129{955}; // completion
inline constexpr NumberTextField ed130{971};
inline constexpr NumberTextField ed131{987};
inline constexpr NumberTextField ed132{1003};
inline constexpr NumberTextField ed133{1019};
inline constexpr NumberTextField ed134{1035}; // age in years
inline constexpr NumberTextField ed135{1051}; // age factor
inline constexpr NumberTextField ed136{1067}; // to be expropriated
inline constexpr NumberTextField ed137{1083}; // repair cost
inline constexpr NumberTextField ed138{1099}; // area × starting cost
inline constexpr NumberTextField ed139{1115}; // particular conditions
inline constexpr NumberTextField ed140{1131}; // the value
} // namespace K1

// The detached house: cb2nn at 407 + (nn - 201), ed2nn at 507 + 16 (nn - 201).
namespace K2 {
inline constexpr BoolField cb201{407}; // size bands, set by the area
inline constexpr BoolField cb202{408};
inline constexpr BoolField cb203{409};
inline constexpr BoolField cb204{410};
inline constexpr BoolField cb205{411};
inline constexpr BoolField cb206{412};
inline constexpr BoolField cb207{413}; // construction and equipment
inline constexpr BoolField cb208{414};
inline constexpr BoolField cb209{415};
inline constexpr BoolField cb210{416};
inline constexpr BoolField cb211{417};
inline constexpr BoolField cb212{418};
inline constexpr BoolField cb213{419};
inline constexpr BoolField cb214{420};
inline constexpr BoolField cb215{421}; // finished
inline constexpr BoolField cb216{422}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb217{423};
inline constexpr BoolField cb218{424};
inline constexpr BoolField cb219{425};
inline constexpr BoolField cb220{426}; // to be expropriated
inline constexpr BoolField Expropriated = cb220;

inline constexpr NumberTextField ed201{507}; // starting cost
inline constexpr NumberTextField ed202{523}; // × 1,20
inline constexpr NumberTextField ed203{539}; // the main areas
inline constexpr NumberTextField ed204{555}; // ground-floor storage
inline constexpr NumberTextField ed205{571};
inline constexpr NumberTextField ed206{587}; // annexes, auxiliary spaces, pilotis
inline constexpr NumberTextField ed207{603};
inline constexpr NumberTextField ed208{619}; // the swimming pool
inline constexpr NumberTextField ed209{635};
inline constexpr NumberTextField ed210{651};
inline constexpr NumberTextField ed211{667}; // the equivalent area
inline constexpr NumberTextField ed212{683}; // size factor
inline constexpr NumberTextField ed213{699}; // construction and equipment
inline constexpr NumberTextField ed214{715};
inline constexpr NumberTextField ed215{731};
inline constexpr NumberTextField ed216{747};
inline constexpr NumberTextField ed217{763};
inline constexpr NumberTextField ed218{779};
inline constexpr NumberTextField ed219{795};
inline constexpr NumberTextField ed220{811};
inline constexpr NumberTextField ed221{827}; // completion
inline constexpr NumberTextField ed222{843};
inline constexpr NumberTextField ed223{859};
inline constexpr NumberTextField ed224{875};
inline constexpr NumberTextField ed225{891};
inline constexpr NumberTextField ed226{907};  // age in years
inline constexpr NumberTextField ed227{923};  // age factor
inline constexpr NumberTextField ed228{939};  // to be expropriated
inline constexpr NumberTextField ed229{955};  // repair cost
inline constexpr NumberTextField ed230{971};  // area × starting cost
inline constexpr NumberTextField ed231{987};  // particular conditions
inline constexpr NumberTextField ed232{1003}; // the value
} // namespace K2

// The professional premises: cb3nn at 407 + (nn - 301), ed3nn at 507 + 16 (nn - 301); the
// boxes added later to the form, cb306a, cb308a and ed320a, after the rest. The slots of 306,
// 307, 313 and 314 have no box.
namespace K3 {
inline constexpr BoolField cb301{407}; // the area factor's group, 1,15 to 1,00
inline constexpr BoolField cb302{408};
inline constexpr BoolField cb303{409};
inline constexpr BoolField cb304{410};
inline constexpr BoolField cb305{411}; // size bands, set by the area
inline constexpr BoolField cb306{412};
inline constexpr BoolField cb307{413};
inline constexpr BoolField cb308{414}; // construction and equipment (β to ι)
inline constexpr BoolField cb309{415};
inline constexpr BoolField cb310{416};
inline constexpr BoolField cb311{417};
inline constexpr BoolField cb312{418};
inline constexpr BoolField cb313{419};
inline constexpr BoolField cb314{420};
inline constexpr BoolField cb315{421};
inline constexpr BoolField cb316{422};
inline constexpr BoolField cb317{423}; // finished
inline constexpr BoolField cb318{424}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb319{425};
inline constexpr BoolField cb320{426};
inline constexpr BoolField cb321{427};
inline constexpr BoolField cb322{428};  // to be expropriated
inline constexpr BoolField cb306a{429}; // the third size band
inline constexpr BoolField cb308a{430}; // escalators or ramps
inline constexpr BoolField Expropriated = cb322;

inline constexpr NumberTextField ed301{507}; // starting cost
inline constexpr NumberTextField ed302{523}; // × 1,40
inline constexpr NumberTextField ed303{539}; // case Α: the unit's area
inline constexpr NumberTextField ed304{555}; // the area factor
inline constexpr NumberTextField ed305{571};
inline constexpr NumberTextField ed308{619}; // case Α: mezzanines, storage, covered parking
inline constexpr NumberTextField ed309{635};
inline constexpr NumberTextField ed310{651};
inline constexpr NumberTextField ed311{667}; // case Α's equivalent area
inline constexpr NumberTextField ed312{683}; // case Β: the whole building's areas
inline constexpr NumberTextField ed315{731}; // case Β: annexes, auxiliary spaces, pilotis
inline constexpr NumberTextField ed316{747};
inline constexpr NumberTextField ed317{763};
inline constexpr NumberTextField ed318{779}; // case Β's equivalent area
inline constexpr NumberTextField ed319{795}; // size factor
inline constexpr NumberTextField ed320{811}; // construction and equipment (β to ι)
inline constexpr NumberTextField ed321{827};
inline constexpr NumberTextField ed322{843};
inline constexpr NumberTextField ed323{859};
inline constexpr NumberTextField ed324{875};
inline constexpr NumberTextField ed325{891};
inline constexpr NumberTextField ed326{907};
inline constexpr NumberTextField ed327{923};
inline constexpr NumberTextField ed328{939};
inline constexpr NumberTextField ed329{955}; // completion
inline constexpr NumberTextField ed330{971};
inline constexpr NumberTextField ed331{987};
inline constexpr NumberTextField ed332{1003};
inline constexpr NumberTextField ed333{1019};
inline constexpr NumberTextField ed334{1035};  // age in years
inline constexpr NumberTextField ed335{1051};  // age factor
inline constexpr NumberTextField ed336{1067};  // to be expropriated
inline constexpr NumberTextField ed337{1083};  // repair cost
inline constexpr NumberTextField ed338{1099};  // area × starting cost
inline constexpr NumberTextField ed339{1115};  // particular conditions
inline constexpr NumberTextField ed340{1131};  // the value
inline constexpr NumberTextField ed320a{1147}; // escalators or ramps
} // namespace K3

// Car parks (section Α) and industrial buildings (section Β): cb4nn at 407 + (nn - 1), the
// auction option and its extra band after them, ed4nn at 507 + 16 (nn - 1).
namespace K4 {
inline constexpr BoolField cb401{407}; // size bands, set by the area
inline constexpr BoolField cb402{408};
inline constexpr BoolField cb403{409};
inline constexpr BoolField cb404{410};
inline constexpr BoolField cb405{411};
inline constexpr BoolField cb406{412}; // car parks' equipment
inline constexpr BoolField cb407{413};
inline constexpr BoolField cb408{414}; // industrial construction
inline constexpr BoolField cb409{415};
inline constexpr BoolField cb410{416};
inline constexpr BoolField cb411{417};
inline constexpr BoolField cb412{418};
inline constexpr BoolField cb413{419}; // finished
inline constexpr BoolField cb414{420}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb415{421};
inline constexpr BoolField cb416{422};
inline constexpr BoolField cb417{423};
inline constexpr BoolField cb418{424};    // to be expropriated
inline constexpr BoolField cbPleist{425}; // a public auction: the size bands' second table
inline constexpr BoolField cb405a{426};   // the auction's band above 3000 m²
inline constexpr BoolField Expropriated = cb418;

inline constexpr NumberTextField ed401{507}; // starting cost
inline constexpr NumberTextField ed402{523}; // × 1,40
inline constexpr NumberTextField ed403{539}; // Α, car parks: the floors' area
inline constexpr NumberTextField ed404{555}; // the third and lower basements
inline constexpr NumberTextField ed405{571};
inline constexpr NumberTextField ed406{587};
inline constexpr NumberTextField ed407{603}; // Α's equivalent area
inline constexpr NumberTextField ed408{619}; // Β, industrial: the building's area
inline constexpr NumberTextField ed409{635}; // its annexes
inline constexpr NumberTextField ed410{651};
inline constexpr NumberTextField ed411{667};
inline constexpr NumberTextField ed412{683}; // Β's equivalent area
inline constexpr NumberTextField ed413{699}; // size factor
inline constexpr NumberTextField ed414{715}; // car parks' equipment
inline constexpr NumberTextField ed415{731};
inline constexpr NumberTextField ed416{747}; // industrial construction
inline constexpr NumberTextField ed417{763};
inline constexpr NumberTextField ed418{779};
inline constexpr NumberTextField ed419{795};
inline constexpr NumberTextField ed420{811};
inline constexpr NumberTextField ed421{827}; // completion
inline constexpr NumberTextField ed422{843};
inline constexpr NumberTextField ed423{859};
inline constexpr NumberTextField ed424{875};
inline constexpr NumberTextField ed425{891};
inline constexpr NumberTextField ed426{907};  // age in years
inline constexpr NumberTextField ed427{923};  // age factor
inline constexpr NumberTextField ed428{939};  // to be expropriated
inline constexpr NumberTextField ed429{955};  // repair cost
inline constexpr NumberTextField ed430{971};  // area × starting cost
inline constexpr NumberTextField ed431{987};  // particular conditions
inline constexpr NumberTextField ed432{1003}; // the building's value
inline constexpr NumberTextField ed433{1019}; // embedded machinery
inline constexpr NumberTextField ed434{1035}; // the value
} // namespace K4

// Farm buildings and warehouses: cb5nn at 407 + (nn - 1), the auction option and its extra
// band after them, ed5nn at 507 + 16 (nn - 1).
namespace K5 {
inline constexpr BoolField cb501{407}; // size bands, set by the area
inline constexpr BoolField cb502{408};
inline constexpr BoolField cb503{409};
inline constexpr BoolField cb504{410};
inline constexpr BoolField cb505{411};
inline constexpr BoolField cb506{412};
inline constexpr BoolField cb507{413}; // construction
inline constexpr BoolField cb508{414};
inline constexpr BoolField cb509{415};
inline constexpr BoolField cb510{416};
inline constexpr BoolField cb511{417};
inline constexpr BoolField cb512{418}; // finished
inline constexpr BoolField cb513{419}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb514{420};
inline constexpr BoolField cb515{421};
inline constexpr BoolField cb516{422};
inline constexpr BoolField cb517{423};    // to be expropriated
inline constexpr BoolField cbPleist{424}; // a public auction: the size bands' second table
inline constexpr BoolField cb506a{425};   // the auction's band above 3000 m²
inline constexpr BoolField Expropriated = cb517;

inline constexpr NumberTextField ed501{507}; // starting cost
inline constexpr NumberTextField ed502{523}; // × 1,30
inline constexpr NumberTextField ed503{539}; // closed area
inline constexpr NumberTextField ed504{555};
inline constexpr NumberTextField ed505{571}; // open area
inline constexpr NumberTextField ed506{587}; // × 0,60
inline constexpr NumberTextField ed507{603}; // equivalent area
inline constexpr NumberTextField ed508{619}; // the same, shown again
inline constexpr NumberTextField ed509{635}; // size factor
inline constexpr NumberTextField ed510{651}; // construction
inline constexpr NumberTextField ed511{667};
inline constexpr NumberTextField ed512{683};
inline constexpr NumberTextField ed513{699};
inline constexpr NumberTextField ed514{715};
inline constexpr NumberTextField ed515{731}; // completion
inline constexpr NumberTextField ed516{747};
inline constexpr NumberTextField ed517{763};
inline constexpr NumberTextField ed518{779};
inline constexpr NumberTextField ed519{795};
inline constexpr NumberTextField ed520{811}; // age in years
inline constexpr NumberTextField ed521{827}; // age factor
inline constexpr NumberTextField ed522{843}; // to be expropriated
inline constexpr NumberTextField ed523{859}; // repair cost
inline constexpr NumberTextField ed524{875}; // area × starting cost
inline constexpr NumberTextField ed525{891}; // particular conditions
inline constexpr NumberTextField ed526{907}; // the value
} // namespace K5

// Hotels, hospitals and charitable institutions: cb6nn at 407 + (nn - 601), then the auction
// option and the six size bands it brings in; ed6nn at 507 + 16 (nn - 601). The coefficient boxes
// and the size factor ed622a are not kept.
namespace K6 {
inline constexpr BoolField cb601{407}; // categories: luxury, Α', Β', Γ', Δ' and lower
inline constexpr BoolField cb602{408};
inline constexpr BoolField cb603{409};
inline constexpr BoolField cb604{410};
inline constexpr BoolField cb605{411};
inline constexpr BoolField cb606{412}; // central air conditioning, no lift, no central heating
inline constexpr BoolField cb607{413};
inline constexpr BoolField cb608{414};
inline constexpr BoolField cb609{415}; // completion: finished, then frame, infill, plaster, floors
inline constexpr BoolField cb610{416};
inline constexpr BoolField cb611{417};
inline constexpr BoolField cb612{418};
inline constexpr BoolField cb613{419};
inline constexpr BoolField cb614{420}; // to be expropriated
inline constexpr BoolField Expropriated = cb614;
inline constexpr BoolField cbPleist{421}; // from a public forced auction
inline constexpr BoolField cb608a{422};   // size bands, set by the area while the option holds
inline constexpr BoolField cb608b{423};
inline constexpr BoolField cb608c{424};
inline constexpr BoolField cb608d{425};
inline constexpr BoolField cb608e{426};
inline constexpr BoolField cb608f{427};

inline constexpr NumberTextField ed601{507}; // starting cost
inline constexpr NumberTextField ed602{523}; // × 1,40
inline constexpr NumberTextField ed603{539}; // bungalows, then × 1,10
inline constexpr NumberTextField ed604{555};
inline constexpr NumberTextField ed605{571}; // main areas, then × 1,00
inline constexpr NumberTextField ed606{587};
inline constexpr NumberTextField ed607{603}; // accessory spaces and pilotis, then × 0,40
inline constexpr NumberTextField ed608{619};
inline constexpr NumberTextField ed609{635}; // swimming pools, then × 0,40
inline constexpr NumberTextField ed610{651};
inline constexpr NumberTextField ed611{667}; // courts, then × 0,10
inline constexpr NumberTextField ed612{683};
inline constexpr NumberTextField ed613{699}; // the equivalent area
inline constexpr NumberTextField ed614{715}; // the same, in the right-hand column
inline constexpr NumberTextField ed615{731}; // the categories' factors
inline constexpr NumberTextField ed616{747};
inline constexpr NumberTextField ed617{763};
inline constexpr NumberTextField ed618{779};
inline constexpr NumberTextField ed619{795};
inline constexpr NumberTextField ed620{811}; // equipment
inline constexpr NumberTextField ed621{827};
inline constexpr NumberTextField ed622{843};
inline constexpr NumberTextField ed623{859}; // completion
inline constexpr NumberTextField ed624{875};
inline constexpr NumberTextField ed625{891};
inline constexpr NumberTextField ed626{907};
inline constexpr NumberTextField ed627{923};
inline constexpr NumberTextField ed628{939};  // age in years
inline constexpr NumberTextField ed629{955};  // age factor
inline constexpr NumberTextField ed630{971};  // to be expropriated
inline constexpr NumberTextField ed631{987};  // repair cost
inline constexpr NumberTextField ed632{1003}; // area × starting cost
inline constexpr NumberTextField ed633{1019}; // particular conditions
inline constexpr NumberTextField ed634{1035}; // the value
} // namespace K6

// School buildings: cb7nn at 407 + (nn - 701), ed7nn at 507 + 16 (nn - 701). The coefficient
// boxes are not kept. After the boxes, the persons' figures once more: written on every save
// and by the act's recalculation, never read.
namespace K7 {
inline constexpr BoolField cb701{407}; // central air conditioning, no central heating
inline constexpr BoolField cb702{408};
inline constexpr BoolField cb703{409}; // completion: finished, then frame, infill, plaster, floors
inline constexpr BoolField cb704{410};
inline constexpr BoolField cb705{411};
inline constexpr BoolField cb706{412};
inline constexpr BoolField cb707{413};
inline constexpr BoolField cb708{414}; // to be expropriated
inline constexpr BoolField Expropriated = cb708;

inline constexpr NumberTextField ed701{507}; // starting cost
inline constexpr NumberTextField ed702{523}; // × 1,40
inline constexpr NumberTextField ed703{539}; // main areas, at their full area
inline constexpr NumberTextField ed704{555}; // accessory spaces and pilotis, then × 0,40
inline constexpr NumberTextField ed705{571};
inline constexpr NumberTextField ed706{587}; // swimming pools, then × 0,60
inline constexpr NumberTextField ed707{603};
inline constexpr NumberTextField ed708{619}; // courts, then × 0,16
inline constexpr NumberTextField ed709{635};
inline constexpr NumberTextField ed710{651}; // the equivalent area
inline constexpr NumberTextField ed711{667}; // the same, in the right-hand column
inline constexpr NumberTextField ed712{683}; // equipment
inline constexpr NumberTextField ed713{699};
inline constexpr NumberTextField ed714{715}; // completion
inline constexpr NumberTextField ed715{731};
inline constexpr NumberTextField ed716{747};
inline constexpr NumberTextField ed717{763};
inline constexpr NumberTextField ed718{779};
inline constexpr NumberTextField ed719{795}; // age in years
inline constexpr NumberTextField ed720{811}; // age factor
inline constexpr NumberTextField ed721{827}; // to be expropriated
inline constexpr NumberTextField ed722{843}; // repair cost
inline constexpr NumberTextField ed723{859}; // area × starting cost
inline constexpr NumberTextField ed724{875}; // particular conditions
inline constexpr NumberTextField ed725{891}; // the value

// Person p's (1 to PersonCount) ownership kind as the list's index ("0" to "4") and the
// usufructuary's age at KindAge(p); the share, the value and the share's value at Shares(p).
constexpr int KindAge(int p) {
    return 1147 + 32 * (p - 1);
}
constexpr int Shares(int p) {
    return 1307 + 48 * (p - 1);
}
inline constexpr TextField CopyKyriotita{0, 15};
inline constexpr NumberTextField CopyAge{16};
inline constexpr NumberTextField CopyPososto{0};
inline constexpr NumberTextField CopyAxia{16};
inline constexpr NumberTextField CopyAxiaMeridioy{32};
// From the first copy to the end of the last.
inline constexpr BytesField PersonCopies{1147, 1499 - 1147};
} // namespace K7

// The sports facility: cb8nn at 407 + (nn - 1), ed8nn at 507 + 16 (nn - 1).
namespace K8 {
inline constexpr BoolField cb801{407}; // size bands, set by the area
inline constexpr BoolField cb802{408};
inline constexpr BoolField cb803{409};
inline constexpr BoolField cb804{410};
inline constexpr BoolField cb805{411};
inline constexpr BoolField cb806{412}; // construction and equipment
inline constexpr BoolField cb807{413};
inline constexpr BoolField cb808{414}; // finished
inline constexpr BoolField cb809{415}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb810{416};
inline constexpr BoolField cb811{417};
inline constexpr BoolField cb812{418};
inline constexpr BoolField cb813{419}; // to be expropriated
inline constexpr BoolField Expropriated = cb813;

inline constexpr NumberTextField ed801{507}; // starting cost
inline constexpr NumberTextField ed802{523}; // × 0,80 × 1,40
inline constexpr NumberTextField ed803{539}; // area of all the buildings
inline constexpr NumberTextField ed804{555}; // swimming pools
inline constexpr NumberTextField ed805{571}; // × 0,80
inline constexpr NumberTextField ed806{587}; // courts
inline constexpr NumberTextField ed807{603}; // × 0,20
inline constexpr NumberTextField ed808{619}; // equivalent area
inline constexpr NumberTextField ed809{635}; // the same, carried to the size factor
inline constexpr NumberTextField ed810{651}; // size factor
inline constexpr NumberTextField ed811{667}; // construction and equipment
inline constexpr NumberTextField ed812{683};
inline constexpr NumberTextField ed813{699}; // completion
inline constexpr NumberTextField ed814{715};
inline constexpr NumberTextField ed815{731};
inline constexpr NumberTextField ed816{747};
inline constexpr NumberTextField ed817{763};
inline constexpr NumberTextField ed818{779}; // age in years
inline constexpr NumberTextField ed819{795}; // age factor
inline constexpr NumberTextField ed820{811}; // to be expropriated
inline constexpr NumberTextField ed821{827}; // repair cost
inline constexpr NumberTextField ed822{843}; // area × starting cost
inline constexpr NumberTextField ed823{859}; // particular conditions
inline constexpr NumberTextField ed824{875}; // the value
} // namespace K8

// The building of no other category: cb9nn at 407 + (nn - 1), ed9nn at 507 + 16 (nn - 1).
namespace K9 {
inline constexpr BoolField cb901{407}; // size bands, set by the area
inline constexpr BoolField cb902{408};
inline constexpr BoolField cb903{409};
inline constexpr BoolField cb904{410};
inline constexpr BoolField cb905{411};
inline constexpr BoolField cb906{412}; // construction and equipment
inline constexpr BoolField cb907{413};
inline constexpr BoolField cb908{414};
inline constexpr BoolField cb909{415};
inline constexpr BoolField cb910{416}; // finished
inline constexpr BoolField cb911{417}; // completion stages: frame, infill, plaster, floors
inline constexpr BoolField cb912{418};
inline constexpr BoolField cb913{419};
inline constexpr BoolField cb914{420};
inline constexpr BoolField cb915{421}; // to be expropriated
inline constexpr BoolField Expropriated = cb915;

inline constexpr NumberTextField ed901{507}; // starting cost
inline constexpr NumberTextField ed902{523}; // × 1,40
inline constexpr NumberTextField ed903{539}; // main areas
inline constexpr NumberTextField ed904{555}; // ancillary areas and pilotis
inline constexpr NumberTextField ed905{571}; // × 0,40
inline constexpr NumberTextField ed906{587}; // equivalent area
inline constexpr NumberTextField ed907{603}; // the same, carried to the size factor
inline constexpr NumberTextField ed908{619}; // size factor
inline constexpr NumberTextField ed909{635}; // construction and equipment
inline constexpr NumberTextField ed910{651};
inline constexpr NumberTextField ed911{667};
inline constexpr NumberTextField ed912{683};
inline constexpr NumberTextField ed913{699}; // completion
inline constexpr NumberTextField ed914{715};
inline constexpr NumberTextField ed915{731};
inline constexpr NumberTextField ed916{747};
inline constexpr NumberTextField ed917{763};
inline constexpr NumberTextField ed918{779}; // age in years
inline constexpr NumberTextField ed919{795}; // age factor
inline constexpr NumberTextField ed920{811}; // to be expropriated
inline constexpr NumberTextField ed921{827}; // repair cost
inline constexpr NumberTextField ed922{843}; // area × starting cost
inline constexpr NumberTextField ed923{859}; // particular conditions
inline constexpr NumberTextField ed924{875}; // the value
} // namespace K9
} // namespace KapaLayout
