#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class TEditReal;

// A dialog whose boxes hand a value on when it is accepted. Every way to accept it (its OK,
// «Αποδοχή» or «Επιλογή», Enter on its default button or on a picker's list, a handler's
// accept()) first finishes its boxes (BoxExit.h): a refused box says why again, keeps the
// keyboard and the dialog stays open. A handler that reads the boxes before it accepts runs
// through RunFinished, so that it never reads a refused value either.
//
// Whoever opens it names the figures it will hand on to its own boxes (HandsOn): accepting then
// also stops while one of them does not fit the box it goes into, so that box is never emptied
// by a figure it cannot hold and keeps what it had.
class FinishedDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;
    void accept() override;

    // A figure as the dialog holds it when accepted, and the dialog's box that holds it (or the
    // box it is computed from), which takes the keyboard when the figure is refused.
    struct Figure {
        double value = 0;
        QWidget* holder = nullptr;
    };
    // The figure goes into the box into, which the messages call caption: a figure whose text,
    // as into would show it, passes into's length is refused at the accepting command, with a
    // message naming caption and the largest figure into takes.
    void HandsOn(const TEditReal* into, const QString& caption, std::function<Figure()> figure);

private:
    // False, with the message told and the keyboard in the figure's box, at the first figure
    // that does not fit.
    bool HandedFiguresFit();

    struct Handed {
        const TEditReal* into;
        QString caption;
        std::function<Figure()> figure;
    };
    std::vector<Handed> handed_;
};
