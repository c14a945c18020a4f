#pragma once

#include "valuesheets/fyaa2/FYAA2Calc.h"
#include "valuesheets/fyaa3/FYAA3Calc.h"
#include "valuesheets/fyaa4/FYAA4Calc.h"
#include "valuesheets/fyaa5/FYAA5Calc.h"

class AaghsRecord;
class FyaaRecord;

// The sample sheets of the benchmarks, each placed on the sample zone with the two sample
// owners, and the same sheet as its computation takes it.

// A shop on the first floor: zone price 1.500, SE 2, one street, 150 m² on a frontage of 5 m
// with 20 m² of mezzanine, a permit of 31/12/2004, a concrete frame.
void FillSampleShop(FyaaRecord& rec);
Fyaa2::Input SampleShopInput();

// A plot: one street, frontage 8 m, 250 m², a building on it (line 315), co-owned.
void FillSamplePlot(FyaaRecord& rec);
Fyaa3::Input SamplePlotInput();

// A basement storage room entered from the street, 12 m², a permit of 2004, completed, a
// concrete frame, co-owned.
void FillSampleStorage(FyaaRecord& rec);
Fyaa4::Input SampleStorageInput();

// A finished basement parking space of 12 m² at SE 1,00, aged 12 years, damaged (0,85).
void FillSampleSpace(FyaaRecord& rec);
Fyaa5::Input SampleSpaceInput();

// A placed dwelling on the second floor, the worked example: zone price 1.500, SE 2, 80 m², a
// permit of 31/12/2004, with the two sample owners.
void FillSampleDwelling(FyaaRecord& rec);

// A land sheet of 10.000 m² at ΑΒΑ 1,20, an annual crop, not irrigated, TO' 12,50, in the first
// position, with the two sample owners: 41.062,50.
AaghsRecord SampleLandRecord();
