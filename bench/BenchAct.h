#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "platform/services/Prompts.h"

class RecordImage;
class TfiFiles;

// A throwaway office folder with its tables and an open act valued at 2018/12/31, every
// question answered Yes and no dialog shown: where the sheet benchmarks run their forms.
class BenchAct {
public:
    BenchAct();
    ~BenchAct();
    BenchAct(const BenchAct&) = delete;
    BenchAct& operator=(const BenchAct&) = delete;

    bool ready = false;

private:
    class Quiet : public IPrompts {
    public:
        PromptResult Ask(PromptKind, const QString&, PromptButtons, const QString&) override {
            return PromptResult::Yes;
        }
        int Exec(QDialog&) override { return 0; }
    };

    QTemporaryDir dir_;
    std::unique_ptr<TfiFiles> files_;
    Quiet prompts_;
};

// The two owners of the sheet benchmarks' ΦΥΑΑ records, half each, the second a usufructuary
// born in 1950.
void FillSampleOwners(RecordImage& image);

// The least work that leaves the act's saved ΦΥΑΑ rows as its recalculation does: every row
// read, compute(kind, image) on its image (false when it is not the program's result), and
// written back in one transaction. False unless count rows were there and all went.
bool FloorRecalcRows(int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute);
