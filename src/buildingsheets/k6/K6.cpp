#include "K6.h"

#include "buildingsheets/k6/K6Lines.h"
#include "buildingsheets/k6/K6Print.h"
#include "core/sheets/SheetBoxes.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

const KapaKind& TfiK6::Kind() {
    static const KapaKind kind{
        16,
        u"K6"_s,
        u"(K6) Υπολογισμός Αξίας Κτίσματος (Τουριστικές εγκαταστάσεις - Νοσηλευτήρια - Ευαγή "
        u"ιδρύματα)"_s,
        u"850,00"_s,
        &K6Pages,
        {u"TabSheet3"_s, u"TabSheet5"_s, u"TabSheet6"_s}};
    return kind;
}

TfiK6::TfiK6(QWidget* parent)
    : KapaFrame(Kind(), parent), boxes_(new SheetBoxes(K6Sheet::Boxes(), this)) {
    AddKapaTabs<K6Sheet>(boxes_);
    connect(boxes_, &SheetBoxes::Clicked, this, [this](const QString& name) {
        if (name.compare(QLatin1String(K6Sheet::OptionBox), Qt::CaseInsensitive) == 0)
            CheckPleisthriasmoys();
    });
    CheckPleisthriasmoys();
}

void TfiK6::Register() {
    RegisterWorkForm(u"acK6"_s, [](QWidget* parent) { return new TfiK6(parent); });
    RegisterRecordRecalc(u"acK6"_s, &RecalcKapaRecord<K6Sheet>);
}

void TfiK6::Calculate() {
    if (CanCalculate)
        CalculateSheet<K6Sheet>(*boxes_);
}

void TfiK6::Loaded() {
    ShowOption();
}

void TfiK6::CheckPleisthriasmoys() {
    ShowOption();
    Calculate();
}

void TfiK6::ShowOption() {
    boxes_->SetOption(boxes_->Checked(QLatin1String(K6Sheet::OptionBox)));
}
