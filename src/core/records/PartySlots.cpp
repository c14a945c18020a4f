#include "PartySlots.h"

#include <initializer_list>
#include <utility>

#include "platform/table/Table.h"

namespace {

QString Reg(const Table& parties, const char* field) {
    return parties.FieldByName(QLatin1String(field)).AsString();
}

using Copies = std::initializer_list<std::pair<TextField, const char*>>;

void CopyTexts(RecordImage& image, int slot, const Table& parties, Copies copies) {
    for (const auto& [field, from] : copies)
        image.Set(At(slot, field), Reg(parties, from));
}

void CopyCode(RecordImage& image, int slot, Int32Field field, const Table& parties) {
    image.Set(At(slot, field), parties.FieldByName(QStringLiteral("Code")).AsInteger());
}

} // namespace

void RefreshSheetPerson(RecordImage& image, int slot, const Table& parties) {
    using namespace SheetPerson;
    CopyCode(image, slot, Code, parties);
    CopyTexts(image, slot, parties,
              {{BigName, "BigName"},
               {Name, "Name"},
               {FName, "FName"},
               {AFM, "AFM"},
               {Phone, "HPhone"},
               {TaytNum, "ArT"},
               {Job, "Job"},
               {DOYEisod, "DOY"}});
    const QString blank = QStringLiteral(" ");
    image.Set(At(slot, Adress), Reg(parties, "HOdos") + blank + Reg(parties, "HNum"));
    image.Set(At(slot, ZipCity), Reg(parties, "HDimDiam") + blank + Reg(parties, "HZip"));
}

void RefreshFmaParty(RecordImage& image, int slot, const Table& parties) {
    using namespace FmaParty;
    CopyCode(image, slot, Code, parties);
    CopyTexts(image, slot, parties,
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
    if (!Reg(parties, "FName").isEmpty())
        image.Set(At(slot, Genos), Reg(parties, "FBigName"));
    else if (!Reg(parties, "SName").isEmpty())
        image.Set(At(slot, Genos), Reg(parties, "SBigName"));
}

void RefreshGonikesParty(RecordImage& image, int slot, const Table& parties) {
    using namespace GonikesParty;
    CopyCode(image, slot, Code, parties);
    CopyTexts(image, slot, parties,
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

void RefreshKlirDeceased(RecordImage& image, int slot, const Table& parties) {
    using namespace KlirDeceased;
    CopyCode(image, slot, Code, parties);
    CopyTexts(image, slot, parties,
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

void RefreshKlirHeir(RecordImage& image, int slot, const Table& parties) {
    using namespace KlirHeir;
    CopyCode(image, slot, Code, parties);
    CopyTexts(image, slot, parties,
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
