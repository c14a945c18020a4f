/*
 * Builds the four sample inputs the benchmarks compute, one per building sheet kind. Each function
 * fills a fresh Input field by field and returns it by value, so every call yields an equal input
 * and no run sees another run's changes. Fields a sample does not assign keep whatever the Input
 * type itself defaults them to.
 */
#include "KapaSamples.h"

using namespace Qt::StringLiterals;

K1::Input SampleResidence() {
    K1::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1150;
    in.ed103 = 100;
    in.cb101 = true;
    in.ed106 = 10;
    in.edTotalSurf = 250;
    // The chained assignment ticks all three boxes with the one value.
    in.cb109 = in.cb111 = in.cb117 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed137 = 5000;
    in.ed138 = 100000;
    return in;
}

K2::Input SampleHouse() {
    K2::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed203 = 150;
    in.ed204 = 20;
    in.ed206 = 30;
    in.ed208 = 40;
    in.edTotalSurf = 250;
    in.cb207 = in.cb209 = in.cb215 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed229 = 5000;
    in.ed230 = 100000;
    return in;
}

K3::Input SamplePremises() {
    K3::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 1000;
    in.ed303 = 80;
    in.cb304 = true;
    in.ed308 = 40;
    in.edTotalSurf = 250;
    in.cb308 = in.cb311 = in.cb317 = true;
    in.edAdeiaDate = u"15/09/1975"_s;
    in.ed337 = 5000;
    in.ed338 = 100000;
    return in;
}

// Unlike the other three samples, this one sets no total surface.
K4::Input SampleWorkshop() {
    K4::Input in;
    in.calcDate = u"2021/03/01"_s;
    in.edEkkinisi = 360;
    in.ed408 = 800;
    in.ed409 = 100;
    in.cb408 = in.cb413 = true;
    in.edAdeiaDate = u"15/05/2005"_s;
    in.ed433 = 25000;
    return in;
}
