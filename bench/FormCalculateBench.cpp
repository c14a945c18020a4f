// Every sheet kind's Calculate in its form, beside its pure computation with the same texts:
// ΦΥΑΑ 2 to 5, the land sheet and Κ1 to Κ9, each loaded off-screen from its sample. The floor
// runs the kind's computation on the inputs the form holds and writes, with the plain formatter,
// every bound result, the value and each person's part into plain boxes, and for a ΦΥΑΑ sheet
// the zone's working values of the valuation date that its location tab shows; its texts are
// checked equal to the form's before timing. Target: each kind within 3× of its floor.

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <benchmark/benchmark.h>
#include <type_traits>
#include <vector>

#include "BenchAct.h"
#include "BenchSheets.h"
#include "Floor.h"
#include "FyaaFormCycle.h"
#include "KapaSamples.h"
#include "PlainNumber.h"
#include "buildingsheets/frame/KapaFrame.h"
#include "buildingsheets/frame/KapaLocation.h"
#include "buildingsheets/k1/K1.h"
#include "buildingsheets/k1/K1Lines.h"
#include "buildingsheets/k2/K2.h"
#include "buildingsheets/k2/K2Lines.h"
#include "buildingsheets/k3/K3.h"
#include "buildingsheets/k3/K3Lines.h"
#include "buildingsheets/k4/K4.h"
#include "buildingsheets/k4/K4Lines.h"
#include "buildingsheets/k5/K5.h"
#include "buildingsheets/k5/K5Lines.h"
#include "buildingsheets/k6/K6.h"
#include "buildingsheets/k6/K6Lines.h"
#include "buildingsheets/k7/K7.h"
#include "buildingsheets/k7/K7Lines.h"
#include "buildingsheets/k8/K8.h"
#include "buildingsheets/k8/K8Lines.h"
#include "buildingsheets/k9/K9.h"
#include "buildingsheets/k9/K9Lines.h"
#include "core/records/AaghsLayout.h"
#include "core/records/FyaaLayout.h"
#include "core/records/KapaLayout.h"
#include "core/records/SheetPersonLayout.h"
#include "core/sheets/PersonRules.h"
#include "core/sheets/RecordBoxes.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEditsRules.h"
#include "refdata/address/ZoneColumns.h"
#include "valuesheets/aaghs/AAGHS.h"
#include "valuesheets/aaghs/AAGHSLines.h"
#include "valuesheets/frame/FyaaLocation.h"
#include "valuesheets/frame/FyaaZoneRules.h"
#include "valuesheets/fyaa2/FYAA2.h"
#include "valuesheets/fyaa2/FYAA2Lines.h"
#include "valuesheets/fyaa3/FYAA3.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"
#include "valuesheets/fyaa4/FYAA4.h"
#include "valuesheets/fyaa4/FYAA4Lines.h"
#include "valuesheets/fyaa5/FYAA5.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"

using namespace Qt::StringLiterals;

namespace {

BenchAct& TheAct() {
    static BenchAct act;
    return act;
}

// A number as a box of its decimals shows it: zero empty, the zeros that end it beyond the
// second decimal dropped.
QString PlainReal(double value, int decimals) {
    if (value == 0.0) // exact: zero shows an empty box
        return {};
    QString s = PlainNumber(value, decimals);
    for (int cut = 0; cut < decimals - 2 && s.endsWith(u'0'); ++cut)
        s.chop(1);
    return s;
}

// A computed box's number; a whole-number box shows plain digits.
QString PlainShown(double value, const SheetBox& row) {
    if (row.kind == BoxKind::WholeResult || row.kind == BoxKind::Integer)
        return value == 0.0 ? QString() : QString::number(int(value)); // exact: zero empty
    return PlainReal(value, row.decimals);
}

// A ΦΥΑΑ sheet's working values of the valuation date, which its Calculate shows on the
// location tab: the zone and the Σ.Α.Ο. as texts, the others with their decimals.
class PlainZone {
public:
    PlainZone() {
        for (QLineEdit*& e : boxes_)
            e = new QLineEdit(&holder_);
    }
    void Write(const ZoneValues& v) {
        const double numbers[8] = {0, v.TZ, v.SE, 0, v.TSAO, v.SO, v.TO, v.K};
        for (int b = 0; b < 8; ++b) {
            if (FyaaZone::Decimals[b] >= 0)
                boxes_[b]->setText(PlainReal(numbers[b], FyaaZone::Decimals[b]));
        }
        boxes_[0]->setText(v.Zone);
        boxes_[3]->setText(v.SAO);
    }
    bool SameAs(const QWidget& location) const {
        const std::array<QString, 8> names = ZoneBoxNames(0);
        for (int b = 0; b < 8; ++b) {
            const auto* e = location.findChild<QLineEdit*>(names[size_t(b)]);
            if (!e || e->text() != boxes_[b]->text())
                return false;
        }
        return true;
    }

private:
    QWidget holder_;
    QLineEdit* boxes_[8] = {};
};

// The land sheet has no family inputs: its computation takes the box just clicked, none here.
struct NoCommon {};

template <class Sheet, class Common>
typename Sheet::Result Compute(typename Sheet::Input& in, const Common& common) {
    if constexpr (std::is_same_v<Common, NoCommon>)
        return Aaghs::Calculate(in);
    else
        return Sheet::Compute(in, common);
}

// The floor's plain boxes: one per bound result of the sheet, the value box and its label, and
// each person's value and share value; and the texts they are written with.
template <class Sheet> class PlainSheet {
public:
    PlainSheet(RecordImage& image, int persons, int personCount) {
        RecordBoxes boxes(Sheet::Boxes(), image);
        for (const Bound<typename Sheet::Result>& b : Sheet::Results()) {
            const SheetBox* row = boxes.Row(b.name);
            if (!row)
                continue;
            results_.push_back({&b, row, new QLineEdit(&holder_), new QCheckBox(&holder_)});
        }
        valueRow_ = boxes.Row(Sheet::ValueBox);
        value_ = new QLineEdit(&holder_);
        label_ = new QLabel(&holder_);
        for (int n = 0; n < personCount; ++n) {
            const int start = persons + SheetPerson::Size * n;
            Person p;
            p.pososto =
                KVEditsRules::RealValue(image.Get(At(start, SheetPerson::Pososto))).value_or(0);
            p.kind = image.Get(At(start, SheetPerson::Kyriotita));
            p.age = image.Get(At(start, SheetPerson::Age));
            p.axia = new QLineEdit(&holder_);
            p.share = new QLineEdit(&holder_);
            persons_.push_back(p);
        }
    }

    // The computation's results written as the form shows them; false without a value.
    bool Write(const typename Sheet::Result& r, double value) {
        for (const Result& out : results_) {
            out.bound->Visit(r, [&](const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, bool>)
                    out.check->setChecked(member);
                else if constexpr (std::is_same_v<T, QString>)
                    out.edit->setText(member);
                else
                    out.edit->setText(PlainShown(double(member), *out.row));
            });
        }
        const QString shown = PlainShown(value, *valueRow_);
        value_->setText(shown);
        label_->setText(shown);
        for (const Person& p : persons_) {
            const PersonRules::Values v = PersonRules::ShareValues(value, p.pososto, p.kind, p.age);
            p.axia->setText(v.axia == 0.0 ? QString() : PlainNumber(v.axia, 2));
            p.share->setText(v.axiaMeridioy == 0.0 ? QString() : PlainNumber(v.axiaMeridioy, 2));
        }
        return !shown.isEmpty();
    }

    // Whether every plain box says what the form's box of the same name says, outside the
    // location tab (skip), which has boxes of the same names for the zone's values.
    bool SameAs(const QWidget& form, const QWidget* skip) const {
        const auto edit = [&form, skip](const QString& name) -> QString {
            for (const QLineEdit* e : form.findChildren<QLineEdit*>()) {
                if (e->objectName().compare(name, Qt::CaseInsensitive) == 0 &&
                    !(skip && skip->isAncestorOf(e)))
                    return e->text();
            }
            return u"(none)"_s;
        };
        for (const Result& out : results_) {
            const QString name = QLatin1String(out.row->name);
            bool same = true;
            out.bound->Visit(typename Sheet::Result{}, [&](const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    const auto* c = form.findChild<QCheckBox*>(name);
                    same = c && c->isChecked() == out.check->isChecked();
                } else {
                    same = edit(name) == out.edit->text();
                }
            });
            if (!same)
                return false;
        }
        if (edit(QLatin1String(Sheet::ValueBox)) != value_->text())
            return false;
        for (size_t n = 0; n < persons_.size(); ++n) {
            const QString slot = QString::number(n + 1);
            if (edit(u"edAxia"_s + slot) != persons_[n].axia->text() ||
                edit(u"edAxiaMeridioy"_s + slot) != persons_[n].share->text())
                return false;
        }
        return true;
    }

private:
    struct Result {
        const Bound<typename Sheet::Result>* bound;
        const SheetBox* row;
        QLineEdit* edit;
        QCheckBox* check;
    };
    struct Person {
        double pososto = 0;
        int kind = 0;
        int age = 0;
        QLineEdit* axia = nullptr;
        QLineEdit* share = nullptr;
    };
    QWidget holder_;
    std::vector<Result> results_;
    const SheetBox* valueRow_ = nullptr;
    QLineEdit* value_ = nullptr;
    QLabel* label_ = nullptr;
    std::vector<Person> persons_;
};

// The kind's form loaded with its sample and computed once, then its Calculate beside the floor:
// the computation on the inputs the saved form holds, its texts written by PlainSheet.
template <class Form, class Sheet, class Record, Record CoreState::*Current, class Common>
void FormCalculate(benchmark::State& state, const Record& sample,
                   Common (*common)(RecordImage&, const QString&), int persons, int personCount) {
    if (!TheAct().ready)
        return state.SkipWithError("no office");
    Record saved = ThroughForm<Form, Record, Current>(sample);
    Core().*Current = saved;
    Form form;
    form.RecordToForm();
    form.Calculate();

    RecordImage image = saved.image;
    const Common c = common(image, Core().CurPraxi.AxiesCalcDate());
    typename Sheet::Input in;
    RecordBoxes(Sheet::Boxes(), image).Gather(in, Sheet::Inputs());
    PlainSheet<Sheet> plain(image, persons, personCount);
    PlainZone zone;
    const auto floor = [&] {
        if constexpr (std::is_same_v<Common, FyaaCommon>)
            zone.Write(c.zone);
        typename Sheet::Input given = in;
        const typename Sheet::Result r = Compute<Sheet>(given, c);
        return plain.Write(r, Sheet::Value(r));
    };
    const QWidget* location = nullptr;
    if constexpr (requires { form.Location(); })
        location = form.Location();
    if (!floor() || !plain.SameAs(form, location) ||
        (std::is_same_v<Common, FyaaCommon> && !zone.SameAs(*location)))
        return state.SkipWithError("the floor's texts are not the form's");
    Alternate(
        state,
        [&] {
            form.Calculate();
            return true;
        },
        floor);
}

FyaaCommon FyaaRecordCommon(RecordImage& image, const QString& date) {
    FyaaCommon c;
    FyaaRecalcFrame(image, date, c);
    return c;
}

NoCommon LandCommon(RecordImage&, const QString&) {
    return {};
}

template <class Form, class Sheet>
void FyaaKind(benchmark::State& state, void (*fill)(FyaaRecord&)) {
    Form::Register();
    FyaaRecord rec;
    fill(rec);
    FormCalculate<Form, Sheet, FyaaRecord, &CoreState::CurFyaa>(
        state, rec, &FyaaRecordCommon, FyaaLayout::Persons, FyaaLayout::PersonCount);
}

template <class Form, class Sheet> void KapaKind(benchmark::State& state, const KapaRecord& rec) {
    FormCalculate<Form, Sheet, KapaRecord, &CoreState::CurKapa>(
        state, rec, &KapaRecordCommon, KapaLayout::Persons, KapaLayout::PersonCount);
}

// A sheet of the kind with the starting price of 1.000 and the two sample owners.
KapaRecord PricedSample(qint32 kind) {
    KapaRecord rec;
    rec.EntType = kind;
    rec.image.Set(KapaLayout::Ekkinisi, u"1.000,00"_s);
    FillSampleOwners(rec.image, KapaLayout::Persons);
    return rec;
}

void BM_FormCalculate(benchmark::State& state) {
    switch (state.range(0)) {
    case 2:
        return FyaaKind<TfiFYAA2, Fyaa2Sheet>(state, &FillSampleShop);
    case 3:
        return FyaaKind<TfiFYAA3, Fyaa3Sheet>(state, &FillSamplePlot);
    case 4:
        return FyaaKind<TfiFYAA4, Fyaa4Sheet>(state, &FillSampleStorage);
    case 5:
        return FyaaKind<TfiFYAA5, Fyaa5Sheet>(state, &FillSampleSpace);
    case 10:
        return FormCalculate<TfiAAGHS, AaghsSheet, AaghsRecord, &CoreState::CurAaghs>(
            state, SampleLandRecord(), &LandCommon, AaghsLayout::Persons, AaghsLayout::PersonCount);
    case 11:
        return KapaKind<TfiK1, K1Sheet>(
            state, SampleKapaRecord<K1Sheet>(11, u"ΔΙΑΜΕΡΙΣΜΑ"_s, SampleResidence()));
    case 12:
        return KapaKind<TfiK2, K2Sheet>(
            state, SampleKapaRecord<K2Sheet>(12, u"ΜΟΝΟΚΑΤΟΙΚΙΑ"_s, SampleHouse()));
    case 13:
        return KapaKind<TfiK3, K3Sheet>(
            state, SampleKapaRecord<K3Sheet>(13, u"ΚΑΤΑΣΤΗΜΑ"_s, SamplePremises()));
    case 14:
        return KapaKind<TfiK4, K4Sheet>(
            state, SampleKapaRecord<K4Sheet>(14, u"ΕΡΓΑΣΤΗΡΙΟ"_s, SampleWorkshop()));
    case 15:
        return KapaKind<TfiK5, K5Sheet>(state, PricedSample(15));
    case 16:
        return KapaKind<TfiK6, K6Sheet>(state, PricedSample(16));
    case 17:
        return KapaKind<TfiK7, K7Sheet>(state, PricedSample(17));
    case 18:
        return KapaKind<TfiK8, K8Sheet>(state, PricedSample(18));
    case 19:
        return KapaKind<TfiK9, K9Sheet>(state, PricedSample(19));
    default:
        state.SkipWithError("no such kind");
    }
}
// The kinds: ΦΥΑΑ 2 to 5, the land sheet (10), Κ1 to Κ9 (11 to 19).
BENCHMARK(BM_FormCalculate)
    ->ArgName("kind")
    ->DenseRange(2, 5)
    ->Arg(10)
    ->DenseRange(11, 19)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace
