#pragma once

#include <QLineEdit>

// A search box whose typed characters pass through GreekKey: Latin keys type Greek capitals,
// Greek small letters their capitals.
class GreekKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GreekKeyEdit(QWidget* parent = nullptr);
};

// The same rule on a box made elsewhere (a box table's text box, a sheet's road box): each
// character typed with neither Ctrl nor Alt held goes in as GreekKey gives it. Enter and the
// other keys that type no letter are left as they are; a pasted text is kept as pasted.
void InstallGreekKeys(QLineEdit* box);
