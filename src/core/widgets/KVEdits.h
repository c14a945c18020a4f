#pragma once

#include <QColor>
#include <QFont>
#include <QLineEdit>

// The typed input boxes of every sheet and declaration. Each filters its keys, formats its
// text when it is entered and left, and keeps a value the forms read directly. Their texts are
// kept in record images, so each holds to the records' code page (CodePageGuard.h).
// Entered() and Exited() stand for the boxes' enter and exit events: Exited() comes after
// the box has formatted its text, so a handler sees the shown text and its value.
// Leaving() comes before Exited(), while the text is as typed, for a rule that may put
// another text back.
// ContentChanged() is the change a form counts: every change of the text, typed or set, but
// the box's own change of display as it is entered or left, unless that changes its value.

class KVEditBase : public QLineEdit {
    Q_OBJECT
public:
    explicit KVEditBase(QWidget* parent = nullptr);
    // Runs what leaving the box runs (the forms' off-screen paths use it too). A rule that
    // refuses what the box holds leaves it refused until its text changes (BoxExit.h).
    void Leave();
    // A figure the program gave the box that it could not hold (TEditReal::SetValue,
    // TEditInt::SetFigure), as the box would show it; empty once the box's text changes or a
    // figure fits. Whoever stores or prints the box stops at it.
    const QString& Unshown() const { return unshown_; }

Q_SIGNALS:
    void Entered();
    void Leaving();
    void Exited();
    void ContentChanged();

protected:
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    virtual void DoEnter() {}
    virtual void DoExit() {}
    // What the box refuses as it is left, once no rule of the form has refused it.
    virtual void RefuseUnreadable() {}
    // What the box holds, beyond how it shows it: the text, a number box's value.
    virtual QString ValueText() const { return text(); }
    // Whether a typed character may go in; a character may be replaced on the way.
    virtual bool FilterChar(QChar& c) const;
    void keyPressEvent(QKeyEvent* e) override;
    // The default text a new box carries is its own name; it counts as empty.
    bool HoldsNoNumber() const;
    QString unshown_;

private:
    // DoEnter or DoExit, its change of display no change of the content.
    void Reshow(void (KVEditBase::*step)());
    bool reshowing_ = false;
};

class TEditInt : public KVEditBase {
    Q_OBJECT
public:
    explicit TEditInt(QWidget* parent = nullptr);
    int Value = 0;
    // Its own value given back leaves a text its rule refused, or has not judged, as it came
    // (BoxExit.h).
    void SetValue(int v);
    // A figure as a whole number, its fraction dropped: false, the box empty and the figure kept
    // as Unshown(), for one beyond what an int holds or whose digits pass the box's length.
    bool SetFigure(double v);

protected:
    bool FilterChar(QChar& c) const override;
    // A text that is no whole number it can hold ("34-5", "12ab", beyond ±2.147.483.647).
    void RefuseUnreadable() override;

private:
    void Change();
};

class TEditReal : public KVEditBase {
    Q_OBJECT
public:
    explicit TEditReal(QWidget* parent = nullptr);
    double Value = 0;
    // 0 empties the box. A value whose text would not fit the box (its maxLength, the size of
    // the field it is stored in) gives false and empties it too, kept as Unshown(), but for the
    // box's own value given back, which leaves the text as typed: a box never shows a number
    // cut short. Its own value given back leaves a text its rule refused as typed too
    // (BoxExit.h).
    bool SetValue(double v);
    // The text the box shows for a value ("1.234,50"), and whether such a text fits the box.
    QString Shown(double v) const;
    bool Fits(const QString& shown) const;
    // The largest figure the box takes, as it shows it ("999.999.999,99").
    QString Largest() const;
    int DecimalDigits() const { return decimals_; }

protected:
    bool FilterChar(QChar& c) const override;
    void DoEnter() override;
    void DoExit() override;
    QString ValueText() const override;
    int decimals_ = 2;

private:
    void Change();
};

class TEditFloat : public TEditReal {
    Q_OBJECT
public:
    explicit TEditFloat(QWidget* parent = nullptr);
    // Takes effect at the next exit or SetValue.
    void SetDecimalDigits(int digits) { decimals_ = digits; }
};

// Before a save: true for a valid or empty tax number; for one whose check digit fails, asks
// whether to save anyway, "Όχι" being the default.
bool ConfirmAfmForSave(const QString& afm);

class TEditAFM : public KVEditBase {
    Q_OBJECT
public:
    explicit TEditAFM(QWidget* parent = nullptr);
    bool ShowsInvalid() const { return invalid_; }

protected:
    bool FilterChar(QChar&) const override { return true; }
    void DoEnter() override;
    void DoExit() override;

private:
    void SaveLook();
    void RestoreLook();
    QPalette normalPalette_;
    QFont normalFont_;
    QString normalToolTip_;
    bool invalid_ = false;
};

// A date box, "dd/mm/yyyy". The year takes four digits and is the year typed; a box that allows
// it (the act's dates) reads a year of two digits yy as 20yy. Anything else that is no date
// is answered when the box is left or checked and stays as typed, so nothing becomes another
// date, or no date, unseen; left so by the clerk, the box takes the keyboard back (BoxExit.h).
class TMaskEditDate : public KVEditBase {
    Q_OBJECT
    Q_PROPERTY(bool twoDigitYear READ TwoDigitYear WRITE SetTwoDigitYear)
public:
    explicit TMaskEditDate(QWidget* parent = nullptr);
    // The date as stored ("yyyy/mm/dd") after the box was left; empty when it holds none.
    QString DateText;
    void SetDate(const QString& stored);
    bool TwoDigitYear() const { return twoDigitYear_; }
    void SetTwoDigitYear(bool allowed) { twoDigitYear_ = allowed; }
    // What the box shows read as a date, "dd/mm/yyyy", without leaving it; empty when it holds
    // no date.
    QString ShownDate() const;
    // The same in stored form.
    QString ShownDateText() const;
    // True when the box is empty or holds a date; otherwise says so and takes the keyboard
    // back, bringing its tab forward.
    bool CheckDate();

protected:
    bool FilterChar(QChar&) const override { return true; }
    void keyPressEvent(QKeyEvent* e) override;
    // A click or a drop into a box holding no digit starts at its first place, wherever it fell,
    // so that a whole date typed or dropped there is kept.
    void mousePressEvent(QMouseEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void DoExit() override;
    QString ValueText() const override { return ShownDateText(); }

private:
    bool HoldsNoDigit() const;
    void TellNoDate();
    bool twoDigitYear_ = false;
};

// Every date box below root that is not hidden holds a date or nothing; the first that does
// not is answered (TMaskEditDate::CheckDate) and false returned. A save runs it first, as the
// keyboard may save without leaving the box.
bool CheckDates(const QWidget* root);
