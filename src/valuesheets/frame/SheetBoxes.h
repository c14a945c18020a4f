#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <span>

#include "valuesheets/frame/BoxTable.h"

class QCheckBox;
class QWidget;
class RecordImage;
class TEditReal;

// The boxes of a sheet built from its box table, and the loops over them. Boxes are found by
// name without regard to case; a name the table lacks is a programming error.
//
// Exclusive groups keep the box the user just ticked: ticking one unticks the others of its
// group without their click events, so a computation reads the same states on screen, off
// screen and in tests.
class SheetBoxes : public QObject {
    Q_OBJECT
public:
    SheetBoxes(std::span<const SheetBox> table, QWidget* owner);

    // The page of calculation tab n, its rows in table order: a check box or label, the
    // coefficient and the result on one line, by the line's code.
    QWidget* BuildTab(int tab, QWidget* parent);

    bool Checked(const QString& name) const;
    // Without the box's click event.
    void SetChecked(const QString& name, bool on);
    double Value(const QString& name) const;
    // Through the box's value setter: rounded and shown with its decimals.
    void SetValue(const QString& name, double value);
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& text);
    QWidget* Box(const QString& name) const;

    // Every check byte and box of the table into the image (computed ones too, with their
    // print copies); load fills the input boxes and every check box.
    void Save(RecordImage& image) const;
    void Load(const RecordImage& image);
    // All boxes empty and unticked, coefficients showing their constants.
    void Clear();

Q_SIGNALS:
    // A check box was clicked (after its group was settled).
    void Clicked(const QString& name);
    // A typed box was left.
    void Exited(const QString& name);
    // The user changed a box.
    void Changed();
    void HelpClicked(const QString& caption);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Make(const SheetBox& box, QWidget* parent);
    void Settle(const SheetBox& box);

    std::span<const SheetBox> table_;
    QWidget* owner_;
    QHash<QString, QWidget*> boxes_; // by lower-case name
    QHash<QString, const SheetBox*> rows_;
};
