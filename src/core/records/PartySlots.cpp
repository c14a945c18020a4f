/*
 * Copies the parties register's current row into one party slot of a record image, with one
 * function for each kind of slot. Each function wraps the table in a Register and writes the
 * customer code from the "Code" column. It then copies a list of pairs, each joining a slot text
 * field to a register column, and At(slot, field) places every field relative to the slot's start.
 * Each text read through the Register is first noted in the optional UnheldParty and then has its
 * control characters turned into spaces. Fields that no list names keep the bytes they already
 * had.
 */
#include "PartySlots.h"

#include <initializer_list>
#include <utility>

#include "core/common/CodePage.h"
#include "platform/table/Table.h"

namespace {

// The register's current row; each text read for a slot is noted when the code page lacks some
// of its characters or it holds a control character, which the slot keeps as a space.
struct Register {
    // Read on every call, so the result is always from the row the table stands on at that moment.
    // Moving the cursor between two reads changes what the later read returns.
    const Table& table;
    // May be null, and then nothing is noted.
    UnheldParty* unheld;

    // Notes the raw text before it is spaced, so the note still sees any control characters.
    QString operator()(const char* field) const {
        const QString text = table.FieldByName(QLatin1String(field)).AsString();
        if (unheld)
            unheld->Note(QLatin1String(field), text);
        return ControlsSpaced(text);
    }
};

using Copies = std::initializer_list<std::pair<TextField, const char*>>;

// Writes in list order. A column named twice is read, and noted, once for each entry.
void CopyTexts(RecordImage& image, int slot, const Register& reg, Copies copies) {
    for (const auto& [field, from] : copies)
        image.Set(At(slot, field), reg(from));
}

// Reads "Code" straight from the table and not through the Register. The code is therefore never
// noted or spaced.
void CopyCode(RecordImage& image, int slot, Int32Field field, const Register& reg) {
    image.Set(At(slot, field), reg.table.FieldByName(QStringLiteral("Code")).AsInteger());
}

} // namespace

// Apart from the plain copies, two slot fields are built from two columns each.
void RefreshSheetPerson(RecordImage& image, int slot, const Table& parties, UnheldParty* unheld) {
    const Register reg{parties, unheld};
    using namespace SheetPerson;
    CopyCode(image, slot, Code, reg);
    CopyTexts(image, slot, reg,
              {{BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {AFM, "AFM"},
               {Phone, "HPhone"},
               {TaytNum, "ArT"},
               {Job, "Job"},
               {DOYEisod, "DOY"}});
    // Joins with a single space. For example, HOdos "Ermou" and HNum "12" give "Ermou 12". When
    // both columns are empty the field still receives " ".
    const QString blank = QStringLiteral(" ");
    image.Set(At(slot, Adress), reg("HOdos") + blank + reg("HNum"));
    // ZipCity takes the city (HDimDiam) first and the zip code after it.
    image.Set(At(slot, ZipCity), reg("HDimDiam") + blank + reg("HZip"));
}

// Copies the register's contact and identity columns into the FMA slot, then picks Genos from the
// father's or the spouse's register surname.
void RefreshFmaParty(RecordImage& image, int slot, const Table& parties, UnheldParty* unheld) {
    const Register reg{parties, unheld};
    using namespace FmaParty;
    CopyCode(image, slot, Code, reg);
    CopyTexts(image, slot, reg,
              {{BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {SName, "SName"},
               {Odos, "HOdos"},
               {Num, "HNum"},
               {TK, "HZip"},
               {Dimos, "HDimos"},
               {DimDiam, "HDimDiam"},
               {Phone, "HPhone"},
               {Birth, "BirthDate"},
               {Job, "Job"},
               {DOY, "DOY"},
               {AFM, "AFM"}});
    // The family name at birth: the father's surname, else the spouse's; with neither the
    // declaration keeps what was typed into it.
    if (!reg("FName").isEmpty())
        image.Set(At(slot, Genos), reg("FBigName"));
    else if (!reg("SName").isEmpty())
        image.Set(At(slot, Genos), reg("SBigName"));
}

// Copies both the home address (H columns) and the work address (J columns), with no joined
// fields.
void RefreshGonikesParty(RecordImage& image, int slot, const Table& parties, UnheldParty* unheld) {
    const Register reg{parties, unheld};
    using namespace GonikesParty;
    CopyCode(image, slot, Code, reg);
    CopyTexts(image, slot, reg,
              {{AFM, "AFM"},
               {BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {SName, "SName"},
               {DOY, "DOY"},
               {HPhone, "HPhone"},
               {HOdos, "HOdos"},
               {HNum, "HNum"},
               {HZip, "HZip"},
               {HDimos, "HDimos"},
               {HDimDiam, "HDimDiam"},
               {JOdos, "JOdos"},
               {JNum, "JNum"},
               {JZip, "JZip"},
               {JDimos, "JDimos"},
               {JDimDiam, "JDimDiam"},
               {BirthPlace, "BirthPlace"},
               {BirthDate, "BirthDate"}});
}

// The deceased's block takes Genos straight from the register's column, unlike the FMA slot.
void RefreshKlirDeceased(RecordImage& image, int slot, const Table& parties, UnheldParty* unheld) {
    const Register reg{parties, unheld};
    using namespace KlirDeceased;
    CopyCode(image, slot, Code, reg);
    CopyTexts(image, slot, reg,
              {{AFM, "AFM"},
               {BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {SName, "SName"},
               {Genos, "Genos"},
               {HOdos, "HOdos"},
               {HNum, "HNum"},
               {HZip, "HZip"},
               {HDimos, "HDimos"},
               {HDimDiam, "HDimDiam"},
               {JOdos, "JOdos"},
               {JNum, "JNum"},
               {JZip, "JZip"},
               {JDimos, "JDimos"},
               {JDimDiam, "JDimDiam"},
               {BirthPlace, "BirthPlace"},
               {BirthDate, "BirthDate"}});
}

// The heir slot stores only the home address, in fields whose names differ from the register's.
void RefreshKlirHeir(RecordImage& image, int slot, const Table& parties, UnheldParty* unheld) {
    const Register reg{parties, unheld};
    using namespace KlirHeir;
    CopyCode(image, slot, Code, reg);
    CopyTexts(image, slot, reg,
              {{AFM, "AFM"},
               {BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {SName, "SName"},
               {Odos, "HOdos"},
               {Num, "HNum"},
               {TK, "HZip"},
               {Dimos, "HDimos"},
               {DimDiam, "HDimDiam"},
               {Phone, "HPhone"},
               {Birth, "BirthDate"},
               {DOY, "DOY"}});
}
