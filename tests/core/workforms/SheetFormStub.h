#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <functional>
#include <stdexcept>

#include "core/state/CoreState.h"
#include "core/widgets/Wait.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"

// A value, building or land sheet as the recalculation sees it: its key edit, and a
// computation whose result depends on the act's valuation date. RecordToForm takes the
// record of its kind, FormToRecord writes the date at the end of the image (as every sheet
// does) and the first person's value computed for it.
namespace sheetstub {

struct Shared {
    QStringList log;                          // "fiK1 7 2019/01/01": form, key edit, date
    QList<int> progress;                      // the wait window's gauge, as it moved
    std::function<void(const QString&)> hook; // runs in Calculate with the description
    int alive = 0;                            // forms not yet freed
};

inline Shared& State() {
    static Shared shared;
    return shared;
}

inline int ValueFor(QString date) {
    return date.remove(u'/').toInt() % 100000;
}

class SheetFormStub : public WorkForm {
public:
    SheetFormStub(QWidget* parent, SheetRecord& record, const QString& codeEdit)
        : WorkForm(parent), record_(record), code_(new QLineEdit(this)) {
        code_->setObjectName(codeEdit);
        ++State().alive;
    }
    ~SheetFormStub() override { --State().alive; }

    void RecordToForm() override { descr_ = record_.EntypoDescr; }
    void Calculate() override {
        if (State().hook)
            State().hook(descr_);
        date_ = Core().CurPraxi.AxiesCalcDate();
    }
    void FormToRecord() override {
        RecordImage& image = record_.image;
        const bool kapa = &record_ == &Core().CurKapa, land = &record_ == &Core().CurAaghs;
        image.Set(kapa   ? KapaLayout::AxiesCalcDate
                  : land ? AaghsLayout::AxiesCalcDate
                         : FyaaLayout::AxiesCalcDate,
                  date_);
        const int persons = kapa   ? KapaLayout::Persons
                            : land ? AaghsLayout::Persons
                                   : FyaaLayout::Persons;
        image.Set(At(persons, SheetPerson::Axia), QString::number(ValueFor(date_)));
        State().log << objectName() + u' ' + code_->text() + u' ' + date_;
    }

protected:
    QString SaveQuestion() const override { return {}; }

private:
    SheetRecord& record_;
    QLineEdit* code_;
    QString descr_;
    QString date_;
};

// Follows the gauge of every wait window shown while it lives, into State().progress.
class WaitWatcher : public QObject {
public:
    WaitWatcher() { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->objectName() == QLatin1String("fiWait")) {
            // Every value, also those the gauge paints a frame later or not at all.
            if (auto* wait = qobject_cast<TfiWait*>(watched))
                connect(wait, &TfiWait::ProgressChanged, this,
                        [](int v) { State().progress << v; });
        }
        return false;
    }
};

// Registers the stub for every sheet kind, except those named.
inline void RegisterSheetStubs(const QStringList& except = {}) {
    State() = Shared();
    for (const WorkFormKind& kind : WorkFormKinds()) {
        if (kind.EntType == 0 || except.contains(kind.Action))
            continue;
        const int t = kind.EntType;
        RegisterWorkForm(kind.Action, [t](QWidget* parent) -> WorkForm* {
            if (t <= 5)
                return new SheetFormStub(parent, Core().CurFyaa, QStringLiteral("edfyaaCode"));
            if (t <= 19)
                return new SheetFormStub(parent, Core().CurKapa, QStringLiteral("edKCode"));
            return new SheetFormStub(parent, Core().CurAaghs, QStringLiteral("edAAGHSCode"));
        });
    }
}

} // namespace sheetstub
