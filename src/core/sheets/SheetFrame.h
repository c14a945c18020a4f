#pragma once

#include <QList>
#include <functional>

#include "core/sheets/SheetPrint.h"
#include "core/sheets/SheetSave.h"
#include "core/workforms/WorkForm.h"
#include "platform/record/RecordFields.h"

class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QVBoxLayout;
class RecordImage;
class SheetBoxes;
class SheetPart;
class TEditInt;
class TEditReal;
class PersonTabs;

// What a family gives its frame.
struct SheetFrameSetup {
    int kind = 0;         // the kind stored with the sheet
    QString caption;      // the window's title
    QString saveQuestion; // asked on closing with unsaved changes
    QString helpFile;     // "Param\LhFYAA.TXT"
    QString (*helpKey)(int kind, const QString& caption) = nullptr; // a help label's section
    SheetRecord& (*record)() = nullptr; // the family's record: Core().CurFyaa
    // Or a declaration's (Core().CurFma): keyed by InCode in its table (table.declaration),
    // without persons or value; a save writes only the fields the form holds and does nothing
    // while the form is unchanged.
    DeclarationRecord& (*declaration)() = nullptr;
    SheetTable table;              // where its sheets are saved
    QString codeEdit;              // the hidden box of the row's AA: "edfyaaCode"
    TextField doy, etos, calcDate; // the header's fields; a tax year of capacity 0 is none
    // The tax-office box's length where it takes longer names than its field keeps (0: the
    // field's); a longer name is cut to the field when it is left, picked or saved, and the
    // user told.
    int doyLength = 0;
    TextField ektimisi{0, 0}; // the estimate's time (edEktimisi), where kept
    int persons = 0;          // the first person slot
    int personCount = 0;      // none: the first tab holds the header alone
    // The first tab and the header's captions, where a family names them otherwise.
    QString firstTab = QStringLiteral("TabSheet1");
    QString firstCaption = QStringLiteral("&Υπόχρεοι");
    QString descrCaption = QStringLiteral("Περιγραφή Εντύπου :");
    QString doyCaption = QStringLiteral("Αρμόδια ΔΟΥ :");
    QString etosCaption = QStringLiteral("Έτος Φορολογίας :");
    // The picture beside edDOY that opens the tax-office list ("imNDOY"); none when empty.
    QString doyPicker;
    // The caption of a group that holds the header's boxes, with a column of the family's own
    // beside them (HeaderSide); none leaves the header a plain list of rows.
    QString headerGroup;
    QList<BytesField> keptOnSave; // what a save leaves as it was (another procedure's block)
    // The pages, bound to the record, and whether the route may print them on A3.
    std::function<SheetPrintout()> printout;
    bool a3 = false;
    // A family's own print (false) and PDF (true) commands, where its run is more than its
    // pages (a varying page count, pages that follow); they take the place of the route.
    std::function<void(bool pdf)> print;
    // The summary (miSumm) of the record as the boxes hold it; none leaves the command faded.
    std::function<void()> summary;
    // Down and Up in a list box take its next or previous choice, where the frame's keys
    // would otherwise move on from it (MoveKeys).
    bool listsChoose = false;
};

// The frame of every sheet and declaration: the header boxes (description, tax office, tax
// year) above the person tabs, the family's and the calculation tabs, the value display
// (gbAxia, lbAxia), the keys, the changed flag, save, save-as and the close question, the
// first field of each tab taking the focus, the help sections and the print commands. A
// family's frame adds its own parts (SheetPart: the ΦΥΑΑ location tab, the box table) and
// tabs; loading and saving are loops over the parts.
//
// States: new (key 0), changed (Modified, the main window's save notice shown), saved (key
// set, Modified cleared). A load (RecordToForm) computes nothing; whoever loads runs Calculate
// and clears Modified.
//
// The value is the frame's: a sheet computes it and the frame shows it in the sheet's value box,
// lbAxia and the persons' parts. A sheet that cannot be valued (the family's reason), or whose
// value does not fit its box, shows none: the boxes stay empty, NoValueReason says why, and
// saving or printing asks first ("Όχι" the default).
class SheetFrame : public WorkForm {
    Q_OBJECT
public:
    int Kind() const { return setup_.kind; }

    void RecordToForm() final;
    void FormToRecord() final;
    QString NoValueReason() const override { return noValueReason_; }
    HeldKeys HeldKeyRule() const override { return HeldKeys::CtrlAloneStops; }

    PersonTabs* Persons() const { return persons_; } // null for a declaration

protected:
    SheetFrame(SheetFrameSetup setup, QWidget* parent);
    ~SheetFrame() override;

    // A part kept in the record; loaded and saved in the order added, after the persons.
    void AddPart(SheetPart* part);
    // A tab after those added; firstField takes the focus when it is entered.
    void AddTab(QWidget* page, const QString& caption, QWidget* firstField);
    // The box table's calculation tabs, and the table as a part; entering the first of them
    // computes. Its changes mark the sheet changed, its help labels open their sections.
    void AddBoxTabs(SheetBoxes* boxes);
    // The first tab's layout, below the header: a family without persons fills it.
    QVBoxLayout* FirstTabLayout() const;
    // The column beside the header's boxes inside its group (headerGroup), for the family's
    // rows; null without a group.
    QFormLayout* HeaderSide() const { return headerSide_; }
    // Entering the tab (its index) computes, as the box table's first tab does.
    void SetCalcTab(int tab) { calcTab_ = tab; }
    // Once every tab is built: keys and change events on every box, and every box but the
    // description held to the record's code page (a family marks any other with KeepAnyLetter).
    void FinishFrame();
    // After a load: what a family shows of the loaded record (the location's groups).
    virtual void Loaded() {}

    // The box of the sheet that shows its value; set before FinishFrame.
    void SetValueBox(QWidget* box);
    // The value computed into the value box, lbAxia and each person's part; or none, and why
    // (the family's reason, or a value too long for its box).
    void ShowValue(double value, const QString& familyReason = {});
    // What the user should know of the value though it stands (two cases filled): beside the
    // value box and in gbAxia; empty hides it.
    void ShowValueNotice(const QString& text);

    // The valuation date's label lbAxiesCalcDate at the head of a calculation tab (its index
    // in the main tabs), written by the main window when it docks the form.
    void AddCalcDateLabel(int tab);

    void ChangeDilosi();
    void LabelHelpClick(const QString& caption);
    // The boxes into the record before it prints; false, with the reason told, when they
    // cannot be.
    bool RecordForPrint();
    // A command that reads the form (the frame's, or a family's own button, link or action),
    // run once the box that has the keyboard has finished as if it were left (RunFinished); a
    // box that refuses what it holds stops it. What the parts cannot keep stops it before, as
    // typed: leaving an amount of too many digits would round it. False when stopped.
    bool OnFinishedForm(const std::function<void()>& command);

    QString SaveQuestion() const override;
    // The frame's tab and close keys: nothing while Ctrl alone is held; with any other holding
    // they act as the plain keys. The field keys follow the same rule unless a family says
    // otherwise (HeldKeyRule).
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The family frames' keys, whatever modifiers the caller let through: PgUp and PgDn change
    // the tab (round the ends), Esc closes, Enter and Down move to the next field and Up to the
    // one before (a multi-line box or a list keeps them, a list box keeps Down and Up where the
    // family says so, a button takes Enter as its press).
    // False for any other key, or one left to the widget.
    bool MoveKeys(QObject* watched, int key);
    static bool IsMoveKey(int key);

    QTabWidget* Tabs() const { return PageControl; }
    // The box that takes the focus when the tab (its index) is entered; null for none.
    QWidget* FirstField(int tab) const { return firstFields_.value(tab); }
    // Where the focus goes when a tab is chosen: its first field; a family may put it elsewhere.
    virtual void FocusChosenTab(int index);
    // The next visible tab (step 1) or the one before (-1), round the ends.
    void NextTab(int step);

    // miDispAxia: the value display shown or hidden; a family may show something else.
    virtual void miDispAxiaClick();

    bool CanCalculate = true;

private:
    // True when the sheet has a value, or the user goes on without one.
    bool GoOnWithoutValue(const QString& question) const;
    // Every part can keep what its boxes hold; else the first that cannot has said why.
    bool PartsCanStore();
    // Every figure the sheet computed can be kept whole (SheetPart::ComputedFiguresFit, then every
    // other box, UnshownFigures.h); else the first that cannot has said why.
    bool EveryFigureFits();
    void miSaveClick();
    // True when the sheet is stored in its row (a new one while it has no key), or is a
    // declaration unchanged since its save. False when the save stopped, the user told why or
    // having answered not to go on: nothing stored, the changed mark as it was.
    bool Save();
    void miSaveAsClick();
    void imNDOYClick();
    // The tax office into its box as its field keeps it; a name cut to fit is told.
    void SetDoy(const QString& name);
    QString& Descr() const;
    RecordImage& Image() const;
    // miPrint (the print settings first) or miPDF, on the record as the boxes hold it.
    void PrintRoute(bool pdf);
    void miSummClick();
    void PageControlChange(int index);

    const SheetFrameSetup setup_;
    QTabWidget* PageControl;
    QLineEdit* edEntypoDescr;
    QLineEdit* edDOY;
    QLineEdit* edEtos;
    QLineEdit* edEktimisi = nullptr;
    TEditInt* edCode;
    PersonTabs* persons_ = nullptr;
    QVBoxLayout* firstTabLayout_;
    QFormLayout* headerSide_ = nullptr;
    QGroupBox* gbAxia;
    QLabel* lbAxia;
    QLabel* lbValueNotice = nullptr; // beside the value box
    QLabel* lbAxiaNotice;
    TEditReal* valueBox_ = nullptr;
    QString noValueReason_;
    bool tooLongTold_ = false; // the message of a value too long was shown for it
    QList<SheetPart*> parts_;
    QList<SheetBoxes*> boxTables_;
    QList<QWidget*> firstFields_; // per tab
    int calcTab_ = -1;            // the first calculation tab
};
