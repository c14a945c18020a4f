#pragma once

#include <QString>

#include "core/records/FmaLayout.h"
#include "core/records/GonikesLayout.h"
#include "core/records/KlirLayout.h"
#include "core/records/SheetPersonLayout.h"
#include "core/records/UnheldParty.h"
#include "platform/record/RecordImage.h"

class ConstTableField;
class Table;

// The party slots that the sheet and declaration records carry at fixed places in their
// images; each slot's layout lies with its record's (SheetPersonLayout.h, FmaLayout.h,
// GonikesLayout.h, KlirLayout.h). A slot whose customer code is above 0 names a row of the
// parties register, and a load copies that row's current details into it.

// Copy the parties register's current row into the slot that starts at image offset slot
// (the deceased block has no start of its own: pass 0). Only the fields the register holds
// are written, each text cut to its field; the slot's other bytes stay. A text holding a
// character the code page lacks is written with "?" in its place and noted in unheld, if given.
void RefreshSheetPerson(RecordImage& image, int slot, const Table& parties,
                        UnheldParty* unheld = nullptr);
void RefreshFmaParty(RecordImage& image, int slot, const Table& parties,
                     UnheldParty* unheld = nullptr);
void RefreshGonikesParty(RecordImage& image, int slot, const Table& parties,
                         UnheldParty* unheld = nullptr);
void RefreshKlirDeceased(RecordImage& image, int slot, const Table& parties,
                         UnheldParty* unheld = nullptr);
void RefreshKlirHeir(RecordImage& image, int slot, const Table& parties,
                     UnheldParty* unheld = nullptr);

// A slot as the loaders walk them: where it starts, its customer code and how it is refreshed.
struct PartySlot {
    int slot;
    Int32Field code; // in the image
    void (*refresh)(RecordImage&, int, const Table&, UnheldParty*);
};
