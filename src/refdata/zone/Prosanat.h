#pragma once

#include <QDialog>
#include <QStringList>
#include <array>

class ProsanatDrawing;
class QLabel;
class QPushButton;

// "Θέση του ακινήτου στο Οικ. Τετράγωνο": where the property lies against the axis of a street
// that ends at a side of the block. ChoiceCount 3: one axis, three buttons; 4: two axes, six
// buttons. Button n closes with Answer n; closing otherwise leaves Answer 1. The marker of the
// drawing follows the button that has the focus.
class TfiProsanatolismos : public QDialog {
    Q_OBJECT
public:
    explicit TfiProsanatolismos(QWidget* parent = nullptr);

    int ChoiceCount = 3;
    int Side = 1;
    int Answer = 1;
    // The street names of the block's sides 1 to 6, as the block list shows them.
    QStringList Streets;

    // The marker the drawing shows: 1 to 3 with one axis, 4 to 9 with two, 0 none.
    int ShownMarker() const;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void FormActivate();
    void btEnter(int n);

    QLabel* const od1;
    ProsanatDrawing* const Panel1;
    ProsanatDrawing* const Panel5;
    std::array<QPushButton*, 6> buttons_{};
};

// The position question as the block dialog asks it: the dialog, shown modally, and its answer.
int AskProsanatolismosDialog(QWidget* parent, int choiceCount, int side,
                             const QStringList& streets);
