#pragma once

#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <functional>
#include <memory>

#include "core/records/FyaaLayout.h"
#include "platform/services/Prompts.h"

class OfficeTable;
class RecordImage;
class Table;
class TfiFiles;
struct TableDef;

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

// The two owners of the sheet benchmarks' records, half each, the second a usufructuary born in
// 1950, in the person slots from persons on.
void FillSampleOwners(RecordImage& image, int persons = FyaaLayout::Persons);

// The office's table holds count rows and no others, inserted in one transaction, row i written
// by write(table, i) in insert state. Leaves the table closed.
bool HoldRows(OfficeTable& table, int count, const std::function<void(Table&, int i)>& write);

// The least work that leaves the act's saved ΦΥΑΑ rows as its recalculation does, behind the
// same wait window: every row of the three sheet tables read, compute(kind, image) on the
// image of each row of this one (false when it is not the program's result), and the rows it
// changed written back in one transaction. False unless count rows were there, the other
// tables were empty, and all went.
bool FloorRecalcRows(int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute);
// The same over another table of sheets, def its definition; rows that hold no kind give 0.
bool FloorRecalcRows(const OfficeTable& table, const TableDef& def, int count,
                     const std::function<bool(qint32 kind, RecordImage& image)>& compute);

// The act's recalculation of its count saved sheets by turns with floor, once both are seen to
// leave the program's rows.
void RecalcActBeside(benchmark::State& state, int count, const std::function<bool()>& floor);
