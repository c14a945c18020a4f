#pragma once

#include "core/sheets/SheetFrame.h"
#include "valuesheets/aaghs/AAGHSCalc.h"

class QPushButton;
class QTabWidget;
class SheetBoxes;

// The land sheet ΑΑ-ΓΗΣ: the sheet frame (three persons, no location tab or map) with the
// land's location, filled by the land-zone picker, and its four calculation pages built from
// its box table (AaghsSheet); the plot-value page holds the buildings' tabs pgKtismata. Every
// check box's click and every box left recomputes; the box just clicked decides its group.
class TfiAAGHS : public SheetFrame {
    Q_OBJECT
public:
    explicit TfiAAGHS(QWidget* parent = nullptr);

    void Calculate() override;

    // The form, and the act's recalculation from the record, for the kind acAAGHS.
    static void Register();

    // The land-zone picker (btGetDimo, F3), then the computation.
    void sbSelectDimoClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildLocationPage();
    // The buildings' tabs on the plot page, the further buildings' lines and their print
    // below them; gives the buildings' tab widget.
    QTabWidget* PlaceBuildings(QWidget* plotPage, QList<QWidget*> buildings, QWidget* further);
    void BoxClicked(const QString& name);
    void LabelHelpClick(const QString& caption);
    // Whether the widget stands on one of the four calculation pages.
    bool OnCalcPage(const QObject* watched) const;
    // Ctrl with PgUp or Left, PgDn or Right anywhere on a calculation page: the previous or next
    // person's tab.
    bool FormKeyDown(QObject* watched, const QKeyEvent& key);

    SheetBoxes* boxes_;
    QList<QWidget*> calcPages_; // the four calculation pages, in the help file's order
    Aaghs::Click clicked_;      // the group's box just clicked, while it computes
};
