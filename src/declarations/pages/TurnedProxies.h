#pragma once

#include "platform/pages/PageFill.h"

class RecordImage;

// The two proxies of a gift or an inheritance declaration as page 4 prints them, across the
// page: qlPlirex<p>_1 .. _10 take proxy p's tax number, surname, name, street, number,
// postcode, municipality, district, phone and power-of-attorney document, as typed. Where
// each text stands is the page's own; its labels are turned a quarter turn, so they read
// upwards. proxyStart gives where proxy p (1 or 2) starts in the record.
void FillTurnedProxies(PageFill& fill, const RecordImage& image, int (*proxyStart)(int));
