#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

#include "core/records/EntypaRecords.h"
#include "core/records/KindNames.h"

class Table;

// The sheet record store: moves the records CurFyaa … CurKlir between memory and
// the rows of the act's tables. A row holds a key, the description and the record's image,
// written whole into its Details field.
//
// Saving: the caller has copied its form into the record and put the row in edit or insert
// state; it posts the row afterwards.
void SaveFyaaEntypo(Table& table, qint32 entType);
void SaveKapaEntypo(Table& table, qint32 entType);
void SaveAaghsEntypo(Table& table);
void SaveFmaEntypo(Table& table);
void SaveGonikEntypo(Table& table);
void SaveKlirEntypo(Table& table);

// Loading: the caller has positioned the table on the row. The record is emptied first, then
// filled from the row, and every party slot with a customer code is refreshed from the
// parties register (which the load opens only when needed and always leaves closed); a code
// the register no longer holds leaves its slot as saved.
//
// A Details field that holds an image of another size is damaged: the user is told, the
// record stays empty, nothing is written anywhere and the result is false. An empty field (a
// row never saved into) loads as an empty image.
bool LoadFyaaEntypo(const Table& table);
bool LoadKapaEntypo(const Table& table);
bool LoadAaghsEntypo(const Table& table);
bool LoadFmaEntypo(const Table& table);
bool LoadGonikEntypo(const Table& table);
bool LoadKlirEntypo(const Table& table);

// The zone engine works on the location of the last ΦΥΑΑ sheet loaded. It lives in a higher
// layer, which sets this sink; every successful ΦΥΑΑ load calls it with the sheet's location
// block (FyaaLayout::Location).
using FyaaLocationSink = std::function<void(const QByteArray& location)>;
void SetFyaaLocationSink(FyaaLocationSink sink);
// The sink of the run, kept by the core's owner object; empty until set.
FyaaLocationSink& CurFyaaLocationSink();

// The description offered for a copy: the first 38 places and " (Αντίγραφο)", the description's
// length; a character is never cut in two.
QString CopyDescrPrefill(const QString& descr);
