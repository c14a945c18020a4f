#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <span>
#include <vector>

#include "core/sheets/BoxValues.h"
#include "core/sheets/SheetPart.h"

class QGridLayout;
class QLabel;
class QWidget;

// The boxes of a sheet built from its box table, and the loops over them: its calculation tabs,
// loading and saving, Gather and Scatter (BoxValues.h). Boxes are found by name without regard
// to case; a name the table lacks is a programming error, which the sheet's table check finds.
//
// Exclusive groups keep the box the user just ticked: ticking one unticks the others of its
// group without their click events, so a computation reads the same states on screen, off
// screen and in tests.
class SheetBoxes : public QObject, public BoxValues, public SheetPart {
    Q_OBJECT
public:
    SheetBoxes(std::span<const SheetBox> table, QWidget* owner);

    // A calculation tab: its page (rows in table order: a check box or label, the coefficient
    // and the result on one line, joined boxes beside the box before them), its caption, and
    // the box that takes the focus when it is entered (its first box, or the one marked focus).
    struct Tab {
        QWidget* page = nullptr;
        QString caption;
        QWidget* first = nullptr;
    };
    // Every tab of the table, built.
    QList<Tab> BuildTabs(QWidget* parent);
    // A built tab's page, inside the scroll area the tab is.
    static QWidget* PageOf(QWidget* tab);

    // For a sheet whose check boxes compute when left: the check box that has the keyboard
    // focus is highlighted (black on light yellow, contrast above 4.5:1), and leaving it
    // emits Exited with its name (not when another window takes the keyboard). Where the sheet
    // says so (Leaving::IsChange), Changed follows: leaving counts as a change even when the tick
    // stayed, so that closing asks. Call once the tabs are built.
    enum class Leaving { IsChange, IsNoChange };
    void WatchCheckFocus(Leaving leaving);

    bool Checked(const QString& name) const;
    // Without the box's click event.
    void SetChecked(const QString& name, bool on);
    double Value(const QString& name) const;
    // Through the box's value setter: rounded and shown with its decimals.
    void SetValue(const QString& name, double value);
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& text);
    QWidget* Box(const QString& name) const;

    // Every box with an alternative caption (SheetBox::altCaption, a band that changes with the
    // sheet's option) shows it, or its own caption again. A box that has only the alternative
    // caption is there only while it shows: hidden (with its caption) and unticked otherwise, as
    // it is built.
    void SetAltCaptions(bool on);
    // The sheet's option on or off: the alternative captions as above, every coefficient with an
    // alternative factor (SheetBox::altConstant) showing it or its own, every box enabled only
    // with the option (SheetBox::optionOnly) enabled, or disabled and unticked without its click.
    void SetOption(bool on);

    // Every check byte and box of the table into the image (computed ones too, with their
    // copies); loading fills the input boxes and every check box.
    void ToRecord(RecordImage& image) const override;
    void FromRecord(const RecordImage& image) override;
    // All boxes empty and unticked, coefficients showing their constants.
    void Clear() override;
    // False, with a message naming the line and the box shown, while a box holds no figure
    // because the one computed for it did not fit (KVEditBase::Unshown).
    bool ComputedFiguresFit() override;

Q_SIGNALS:
    // A check box was clicked (after its group was settled), or a link pressed.
    void Clicked(const QString& name);
    // A typed box was left (or a check box, when watched).
    void Exited(const QString& name);
    // The user changed a box.
    void Changed();
    void HelpClicked(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

    bool ReadFlag(const SheetBox& row) const override;
    double ReadNumber(const SheetBox& row) const override;
    QString ReadText(const SheetBox& row) const override;
    void WriteFlag(const SheetBox& row, bool on) override;
    void WriteNumber(const SheetBox& row, double value) override;
    void WriteText(const SheetBox& row, const QString& text) override;
    // A box emptied because the figure it was given did not fit (KVEditBase::Unshown) keeps its
    // mark while the calculation only gives it back its own emptied value, having read it; the
    // mark goes with a figure that fits, or the line's check box unticked.
    void WriteComputed(const SheetBox& row, double value) override;

private:
    QWidget* Make(const SheetBox& box, QWidget* parent);
    void Place(size_t i, QWidget* page, QGridLayout* grid, int& row);
    void Settle(const SheetBox& box);
    QWidget* Widget(const SheetBox& row) const { return widgets_[size_t(&row - Table().data())]; }

    QWidget* owner_;
    Leaving leaving_ = Leaving::IsChange;
    std::vector<QWidget*> widgets_;  // by table row
    std::vector<QLabel*> captions_;  // by table row: the label of the box's caption, if built
    QHash<QString, QWidget*> boxes_; // by lower-case name
    QHash<QString, const SheetBox*> byName_;
};
