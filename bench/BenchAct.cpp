#include "BenchAct.h"

#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/records/FyaaLayout.h"
#include "platform/base/Paths.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

BenchAct::BenchAct() {
    SetOfficeFolder(dir_.path());
    files_ = std::make_unique<TfiFiles>();
    SetPrompts(&prompts_);
    QString error;
    NewActData data;
    data.descr = u"ΠΡΑΞΗ"_s;
    data.calcDate = u"2018/12/31"_s;
    ready = PrepareOfficeFolder() && EnsureCustsTable(&error) && CreateAct(data, &error);
}

BenchAct::~BenchAct() {
    SetPrompts(nullptr);
}

void FillSampleOwners(RecordImage& image) {
    using namespace FyaaLayout;
    for (int n = 0; n < 2; ++n) {
        const int slot = Persons + SheetPerson::Size * n;
        image.Set(At(slot, SheetPerson::BigName), n ? u"ΓΕΩΡΓΙΟΥ"_s : u"ΠΑΠΑΔΟΠΟΥΛΟΥ"_s);
        image.Set(At(slot, SheetPerson::Pososto), u"50,00"_s);
        image.Set(At(slot, SheetPerson::Kyriotita), n ? 2 : 0);
        image.Set(At(slot, SheetPerson::EpikDate), n ? u"1950/03/01"_s : QString());
    }
}
