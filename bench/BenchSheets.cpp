#include "BenchSheets.h"

#include "BenchAct.h"
#include "core/records/AaghsLayout.h"
#include "core/records/EntypaRecords.h"
#include "core/records/FyaaLayout.h"

using namespace Qt::StringLiterals;

namespace {

// A new record of the kind placed on the sample zone (zone price 1.500, SAO 0,8, SO 1,2,
// TO 100, K 1; SE as given) on one street, with the two sample owners.
void PlaceSample(FyaaRecord& rec, qint32 kind, const QString& descr, const QString& se) {
    using namespace FyaaLayout;
    rec.Clear();
    rec.EntType = kind;
    rec.EntypoDescr = descr;
    RecordImage& image = rec.image;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    const QString edition[] = {u"Α"_s,   u"1.500"_s, se,       u"Α1"_s,
                               u"0,8"_s, u"1,2"_s,   u"100"_s, u"1"_s};
    for (int box = 0; box < EditionBoxes; ++box)
        image.Set(ZoneHistory(1, box), edition[box]);
    FillSampleOwners(image);
}

} // namespace

// A shop on the first floor, placed, with two owners: zone price 1.500, SE 2, one street,
// 150 m² on a frontage of 5 m with 20 m² of mezzanine, a permit of 31/12/2004, a concrete frame.
void FillSampleShop(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa2;
    using namespace FyaaLayout;
    RecordImage& image = rec.image;
    rec.Clear();
    rec.EntType = 2;
    rec.EntypoDescr = u"ΚΑΤΑΣΤΗΜΑ"_s;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(ZoneHistory(1, 1), u"1.500"_s);
    image.Set(ZoneHistory(1, 2), u"2,000"_s);
    image.Set(ZoneHistory(1, 4), u"0,8"_s);
    for (BoolField tick : {F::cb202, F::cbOrofos, F::cbAOr, F::cb228})
        image.Set(tick, true);
    image.Set(F::edOrofos, u"1"_s);
    image.Set(F::edKB, u"5,00"_s);
    image.Set(F::edEpifania, u"150,00"_s);
    image.Set(F::edPatari, u"20,00"_s);
    image.Set(FyaaLayout::AdeiaDate, u"31/12/2004"_s);
    FillSampleOwners(image);
}

// The same shop as the computation takes it.
Fyaa2::Input SampleShopInput() {
    Fyaa2::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.edTSAO = 0.8;
    in.cb202 = in.cbOrofos = in.cbAOr = in.cb228 = true;
    in.edKB = 5;
    in.edEpifania = 150;
    in.edPatari = 20;
    in.edAdeiaDate = u"31/12/2004"_s;
    in.calcDate = u"2018/12/31"_s;
    return in;
}

// A plot on the sample zone (zone price 1.500, SE 2, SAO 0,8, SO 1,2, TO 100, K 1): one street,
// frontage 8 m, 250 m², a building on it (line 315), co-owned; two owners.
void FillSamplePlot(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa3;
    PlaceSample(rec, 3, u"ΟΙΚΟΠΕΔΟ"_s, u"2,000"_s);
    RecordImage& image = rec.image;
    image.Set(F::cb303, true);
    image.Set(F::cb315, true);
    image.Set(F::cb316, true);
    for (const auto& [field, text] : {std::pair{F::edKB, u"8,00"_s},
                                      {F::edEpifania, u"250,00"_s},
                                      {F::edTEp, u"100,00"_s},
                                      {F::edIsog, u"50,00"_s},
                                      {F::edTE, u"40,00"_s},
                                      {F::edK3, u"0,40"_s}})
        image.Set(field, text);
}

// The same plot as the computation takes it.
Fyaa3::Input SamplePlotInput() {
    Fyaa3::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.edTSAO = 0.8;
    in.edSO = 1.2;
    in.edTO = 100;
    in.edK = 1;
    in.cb303 = in.cb315 = in.cb316 = true;
    in.edKB = 8;
    in.edEpifania = 250;
    in.edTEp = 100;
    in.edIsog = 50;
    in.edTE = 40;
    in.edK3 = 0.4;
    return in;
}

// A basement storage room on the sample zone (zone price 1.500, SE 2), entered from the
// street, 12 m², a permit of 2004, completed, a concrete frame, co-owned; two owners.
void FillSampleStorage(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa4;
    PlaceSample(rec, 4, u"ΑΠΟΘΗΚΗ"_s, u"2,000"_s);
    RecordImage& image = rec.image;
    for (BoolField tick : {F::cbYpogeio, F::cbEis1, F::cb413, F::cb418, F::cb422})
        image.Set(tick, true);
    image.Set(F::ed407, u"12,00"_s);
    image.Set(FyaaLayout::AdeiaDate, u"31/12/2004"_s);
}

// The same storage room as the computation takes it.
Fyaa4::Input SampleStorageInput() {
    Fyaa4::Input in;
    in.edTZ = 1500;
    in.edSE = 2;
    in.calcDate = u"2018/12/31"_s;
    in.cbYpogeio = in.cbEis1 = in.cb413 = in.cb418 = in.cb422 = true;
    in.ed407 = 12;
    in.edAdeiaDate = u"31/12/2004"_s;
    return in;
}

// A finished basement parking space of 12 m² at SE 1,00, aged 12 years, damaged (0,85),
// co-owned: placed, two owners.
void FillSampleSpace(FyaaRecord& rec) {
    namespace F = FyaaLayout::Fyaa5;
    PlaceSample(rec, 5, u"ΘΕΣΗ ΣΤΑΘΜΕΥΣΗΣ Π1"_s, u"1,000"_s);
    RecordImage& image = rec.image;
    for (BoolField box : {F::cbYpogeio, F::cb509, F::cb510, F::cb514, F::cb518})
        image.Set(box, true);
    image.Set(F::ed505, u"12"_s);
    image.Set(F::ed509, u"0,85"_s);
    image.Set(FyaaLayout::AdeiaDate, u"31/12/2004"_s);
}

// A finished basement space of 12 m² at SE 1,00, aged 12 years, damaged (0,85), co-owned.
Fyaa5::Input SampleSpaceInput() {
    Fyaa5::Input in;
    in.edTZ = 1500;
    in.edSE = 1;
    in.calcDate = u"2018/12/31"_s;
    in.cbYpogeio = in.cb510 = in.cb514 = in.cb518 = in.cb509 = true;
    in.ed509 = 0.85;
    in.ed505 = 12;
    in.edAdeiaDate = u"31/12/2004"_s;
    return in;
}

// A placed and filled dwelling: the worked example with two owners.
void FillSampleDwelling(FyaaRecord& rec) {
    using namespace FyaaLayout;
    namespace F = FyaaLayout::Fyaa1;
    RecordImage& image = rec.image;
    rec.Clear();
    rec.EntType = 1;
    rec.EntypoDescr = u"ΔΙΑΜΕΡΙΣΜΑ"_s;
    image.Set(PlaceName(3), u"ΔΟΚΙΜΗΣ"_s);
    image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
    image.Set(ZoneHistory(1, 1), u"1.500"_s);
    image.Set(ZoneHistory(1, 2), u"2,000"_s);
    image.Set(ZoneHistory(1, 4), u"0,8"_s);
    image.Set(F::cb102, true);
    image.Set(F::cb121, true);
    image.Set(F::cbB, true);
    image.Set(F::ed107, u"80,00"_s);
    image.Set(F::edOrofos, u"2"_s);
    image.Set(AdeiaDate, u"31/12/2004"_s);
    FillSampleOwners(image);
}

// A land sheet of 10.000 m² at ΑΒΑ 1,20, an annual crop, not irrigated, TO' 12,50, in the first
// position, with the two sample owners: 41.062,50.
AaghsRecord SampleLandRecord() {
    namespace F = AaghsLayout;
    AaghsRecord rec;
    rec.EntType = AaghsRecord::Kind;
    rec.EntypoDescr = u"ΑΓΡΟΤΕΜΑΧΙΟ"_s;
    for (const auto& [box, text] : {std::pair{F::ed201, u"10.000,00"_s},
                                    {F::ed202, u"1,20"_s},
                                    {F::ed301, u"12,50"_s},
                                    {F::ed401, u"12,50"_s},
                                    {F::ed402, u"10.000,00"_s}})
        rec.image.Set(box, text);
    for (BoolField tick : {F::cb204a, F::cb205b, F::cb403a})
        rec.image.Set(tick, true);
    FillSampleOwners(rec.image, F::Persons);
    return rec;
}
