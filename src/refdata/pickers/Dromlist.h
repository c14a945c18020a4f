#pragma once

#include <QDialog>
#include <QString>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class PickerGrid;
class RowsModel;

// The streets of the municipality of ZoneWork, from the streets table of the constant-data
// module (tblDromoi, named and opened by the caller), in stored-name order. It opens at the
// first street at or after PresetName; letters typed in the grid or in edFastEdit move to the
// nearest street, and Backspace in either shortens the search. When no street begins with the
// text, the grid stays on the nearest one, the box turns pale red with a note (lbNotFound) and
// Enter picks nothing until the text or the current street changes. Up and Down move the grid
// from the box too. Choosing reads the street into the main street of ZoneWork and the
// searched street alike, and closes with 1. The table's filter stays for the caller to clear.
class TfiDromList : public QDialog {
    Q_OBJECT
public:
    explicit TfiDromList(QWidget* parent = nullptr);

    // The stored form of the name to start at.
    QString PresetName;

    // Filters the table on the municipality, reads its streets and moves to the preset one;
    // runs when the window is first shown.
    void Activate();
    int CurrentRow() const;
    // The street name as the grid shows it.
    QString ShownName(int row) const;
    // No street begins with the search box's text.
    bool NoMatch() const;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Street {
        qint16 district;
        QString stored;
        qint16 code;
    };
    // The street at or after the stored name, among the rows read (no query per key).
    void MoveToNearest(const QString& stored);
    void FastEditChanged(const QString& text);
    void ShowNoMatch(bool on);
    bool GridKey(QKeyEvent* event);
    void Choose();

    std::vector<Street> streets_;
    qint32 district_ = 0;
    bool activated_ = false;
    bool seeking_ = false; // the search, not the user, moves the grid
    bool noMatch_ = false;

    RowsModel* model_ = nullptr;
    PickerGrid* grDromList = nullptr;
    QLineEdit* edFastEdit = nullptr;
    QLabel* lbNotFound = nullptr;
    QPushButton* btSelectDromo = nullptr;
};
