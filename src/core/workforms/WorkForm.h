#pragma once

#include <QString>
#include <QWidget>
#include <stdexcept>

#include "core/widgets/FieldKeys.h"

class QAction;

// How a work form fails: thrown by RecordToForm, Calculate or FormToRecord when the form cannot
// load its record or compute it. The message is Greek and says why; whoever catches it shows
// it after its own words.
class WorkFormFailure : public std::runtime_error {
public:
    explicit WorkFormFailure(const QString& message);
    QString Message() const;
};

// A work form: a value sheet, building sheet or tax declaration, docked one at a time in the
// main window's dock panel, or created without being shown to recalculate a saved sheet.
//
// The main window's save, print, save-as, summary, value, PDF and close commands reach the
// form through its hidden menu items, found by name on the docked form; a form connects its
// own handlers to them. miClose comes with the closing rule already connected. The keys of a
// shown form: Ctrl+S saves (miSave), Ctrl+P prints (miPrint), Esc closes (miClose).
class WorkForm : public QWidget {
    Q_OBJECT
public:
    explicit WorkForm(QWidget* parent = nullptr);

    // The in-memory record of the form's kind into the form, the form's computation, and the
    // form back into the record. Each throws WorkFormFailure when it cannot go on.
    virtual void RecordToForm() = 0;
    virtual void Calculate() = 0;
    virtual void FormToRecord() = 0;

    // Why the form shows no value for the record it holds (Greek), or empty when it shows one:
    // a sheet that cannot be valued at the act's valuation date, or whose value does not fit
    // its field. The act's recalculation then keeps the sheet's row as it was, naming it.
    virtual QString NoValueReason() const { return {}; }

    // Set by the form's change handler, cleared by its save. Every call is announced, so the
    // main window's notice shows exactly what the form last said.
    bool Modified() const { return modified_; }
    void SetModified(bool modified);

    // Asks the form's question about unsaved changes when there are any. Yes saves; the form
    // may go when the answer is No, or Yes with a save that went through.
    bool CloseQuery();

    // The held modifier that stops the form's field keys (Enter, Down, Up), as its family's
    // keyboard rule says; the main window installs the keys with it when it docks the form.
    virtual HeldKeys HeldKeyRule() const { return HeldKeys::AnyStops; }
    // The rule on one of its boxes: the form's, unless some of its boxes keep another.
    virtual HeldKeys HeldKeyRuleOn(const QWidget* box) const {
        Q_UNUSED(box);
        return HeldKeyRule();
    }

Q_SIGNALS:
    void ModifiedChanged(bool modified);
    // The form's save went through; emitted by the form's save handler, for the status line.
    void Saved();
    // The form has closed; it frees itself when control returns to the event loop.
    void Closed();

protected:
    // The hidden menu items; the main window finds them by name.
    QAction* const miSave;
    QAction* const miSaveAs;
    QAction* const miPrint;
    QAction* const miPDF;
    QAction* const miSumm;
    QAction* const miDispAxia;
    QAction* const miClose;

    // "Να γίνει αποθήκευση της δήλωσης ... στο αρχείο πρίν την έξοδο ;"
    virtual QString SaveQuestion() const = 0;
    // Esc runs the close item.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void CloseClick();
    bool modified_ = false;
};
