/*
 * Builds a small work form for tests, with two line edits, a label and a two-tab page control in
 * one column, and menu items that log their names when triggered. Typing into either edit marks
 * the form modified. The save item logs, runs the duringSave hook, and then clears Modified and
 * emits Saved only while saveSucceeds is true.
 */
#include "TestWorkForm.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

namespace test {

TestWorkForm::TestWorkForm(QWidget* parent)
    : WorkForm(parent), edEntypoDescr(new QLineEdit(this)), edField1(new QLineEdit(this)),
      lbAxiesCalcDate(new QLabel(QStringLiteral("--"), this)), pgKlironomoi(new QTabWidget(this)) {
    setWindowTitle(QStringLiteral("Έντυπο δοκιμής"));
    edEntypoDescr->setObjectName(QStringLiteral("edEntypoDescr"));
    edField1->setObjectName(QStringLiteral("edField1"));
    lbAxiesCalcDate->setObjectName(QStringLiteral("lbAxiesCalcDate"));
    pgKlironomoi->setObjectName(QStringLiteral("pgKlironomoi"));
    pgKlironomoi->addTab(new QWidget, QStringLiteral("Α"));
    pgKlironomoi->addTab(new QWidget, QStringLiteral("Β"));
    pgKlironomoi->setCurrentIndex(1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(edEntypoDescr);
    layout->addWidget(edField1);
    layout->addWidget(lbAxiesCalcDate);
    layout->addWidget(pgKlironomoi);

    for (QLineEdit* edit : {edEntypoDescr, edField1})
        connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(true); });

    const auto logged = [this](QAction* item) {
        connect(item, &QAction::triggered, this, [this, item] { log << item->objectName(); });
    };
    for (QAction* item : {miSaveAs, miPrint, miPDF, miSumm, miDispAxia, miClose})
        logged(item);
    // Returning early when the save fails keeps the form modified and sends no Saved signal,
    // though the log and the hook have already run.
    connect(miSave, &QAction::triggered, this, [this] {
        log << QStringLiteral("miSave");
        if (duringSave)
            duringSave();
        if (!saveSucceeds)
            return;
        SetModified(false);
        Q_EMIT Saved();
    });
}

} // namespace test
