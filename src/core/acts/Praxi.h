#pragma once

#include <QString>

// The open act (CurPraxi) and the names that come from an act's id.

// An act id: nine decimal digits ("000000001").
bool IsActId(const QString& id);
// Why a row's id is no act id, as the messages put it after "Η πράξη δεν μπορεί να ανοίξει: ";
// empty for an act id.
QString ActIdProblem(const QString& id);
// The act's folder, "DATA\" + id + "\"; empty for a text that is no act id, so that no path is
// ever built from anything else.
QString ActFolder(const QString& id);

// Fills CurPraxi from the current row of the acts table (Files().tblPraxeis; the caller has
// found the row). An act whose valuation date follows the day gets today's date; nothing is
// written back. False, leaving CurPraxi as it was and with the Greek reason in *why, when the
// row's id is no act id or one of its dates is no date ("yyyy/mm/dd"; the valuation and deed
// dates may be empty).
bool LoadCurPraxi(QString* why = nullptr);
