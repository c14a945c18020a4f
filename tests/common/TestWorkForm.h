#pragma once

#include <QStringList>
#include <functional>

#include "core/workforms/WorkForm.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace test {

// A small work form with the components the main window touches: the description edit, the
// valuation-date label, a page control, two more fields. Each hidden menu item logs its name;
// the save clears Modified and says it saved unless told to fail. Typing into a field sets
// Modified.
class TestWorkForm : public WorkForm {
    Q_OBJECT
public:
    explicit TestWorkForm(QWidget* parent = nullptr);

    void RecordToForm() override { log << QStringLiteral("RecordToForm"); }
    void Calculate() override { log << QStringLiteral("Calculate"); }
    void FormToRecord() override { log << QStringLiteral("FormToRecord"); }

    QStringList log;
    bool saveSucceeds = true;
    std::function<void()> duringSave; // runs inside the save handler

    QLineEdit* const edEntypoDescr;
    QLineEdit* const edField1;
    QLabel* const lbAxiesCalcDate;
    QTabWidget* const pgKlironomoi;

    static inline const QString Question =
        QStringLiteral("Να γίνει αποθήκευση της δήλωσης ΔΟΚΙΜΗ στο αρχείο πρίν την έξοδο ;");

protected:
    QString SaveQuestion() const override { return Question; }
};

} // namespace test
