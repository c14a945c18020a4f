#pragma once

// The particular plot-coefficient rules: a negative Σ.Ο. in the zones table is the code of a
// rule written for particular municipalities (by zone, TSAO, SAO code, main street or block).
// Reads and writes Σ.Ο., the winning zone's TSO and the particular-rules SO of ZoneWork and the
// flags EidikoSOFlag1 and EidikoSOFlag2. Where no rule gives a value, the negative code stays:
// the Σ.Ο. is then unresolved (ZoneResults::SOUnresolved) and the user types it.
void CalcEidikoSO();
