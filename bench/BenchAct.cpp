#include "BenchAct.h"

#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "platform/base/Paths.h"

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
