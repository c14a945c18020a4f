/*
 * Builds the pieces the place pickers share. One is a group box of read-only, named line edits
 * laid out on a grid. The other is the PickerForm shape that sets the pickers' captions and their
 * three search columns.
 */
#include "PickerPanels.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace Qt::StringLiterals;

QGroupBox* MakeDetailPanel(QWidget* parent, const QList<DetailBox>& boxes, QList<QLineEdit*>* edits,
                           int perRow) {
    auto* panel = new QGroupBox(u"Επιλεγμένη Γεωγραφική Περιοχή Ακινήτου"_s, parent);
    auto* grid = new QGridLayout(panel);
    for (int i = 0; i < boxes.size(); ++i) {
        auto* edit = new QLineEdit(panel);
        edit->setObjectName(QLatin1String(boxes[i].name));
        edit->setReadOnly(true);
        auto* label = new QLabel(boxes[i].caption, panel);
        label->setBuddy(edit);
        // Each box takes two grid columns, label then edit. With perRow 3, the fifth box (i = 4)
        // lands on row 1, its label in column 2 and its edit in column 3.
        grid->addWidget(label, i / perRow, 2 * (i % perRow));
        grid->addWidget(edit, i / perRow, 2 * (i % perRow) + 1);
        // Edits are appended in box order, so the caller's list lines up index for index with
        // boxes. The edits pointer is dereferenced, so it must not be null.
        edits->append(edit);
    }
    return panel;
}

PickerForm::Shape PlaceShape(int dimEnotita, int dimos, int perEnotita) {
    PickerForm::Shape s;
    s.title = u"Κατάλογος γεωγραφικών περιοχών ενταγμένων στο Αντικειμενικό Σύστημα"_s;
    // The fourth member of each column is true only for the community and municipality columns,
    // matching the header's "first two ticked".
    s.searched = {{dimEnotita, u"cbDimEnotita"_s, u"στη Δημοτική/Τοπική κοινότητα"_s, true},
                  {dimos, u"cbDimos"_s, u"στον Δήμο"_s, true},
                  {perEnotita, u"cbPerEnotita"_s, u"στη Περιφερειακή ενότητα"_s, false}};
    s.searchCaption = u"Αναζητήστε την περιοχή που βρίσκεται το ακίνητο"_s;
    s.selectCaption = u"Επιλογή Γεωγραφικής Περιοχής"_s;
    return s;
}
