/*
 * Builds the window that lists the streets of the Athens and Thessaloniki districts. It has seven
 * columns, shows only the street and the district, searches only the street column and sorts by
 * street; the caller fills the rows.
 */
#include "DromOfDiam.h"

using namespace Qt::StringLiterals;

namespace {

PickerForm::Shape DistrictStreetsShape() {
    PickerForm::Shape s;
    s.title = u"Κατάλογος δρόμων των διαμερισμάτων της Αθήνας και της Θεσσαλονίκης"_s;
    s.gridName = u"sgDromOfDiam"_s;
    s.headers = {QString(), u"Δρόμος"_s, u"Διαμέρισμα"_s, QString(),
                 QString(), QString(),   QString()};
    s.markerCol = 6;
    // The codes, the two empty columns and the marker stay in each row but are hidden.
    s.hidden = {0, 3, 4, 5, 6};
    s.searched = {{1, {}, {}, true}};
    s.searchCaption = u"Αναζητήστε δρόμο που βρίσκεται το ακίνητο"_s;
    s.selectCaption = u"Επιλογή τρέχοντος δρόμου"_s;
    s.sortCol = 1;
    return s;
}

} // namespace

TfiDromOfDiam::TfiDromOfDiam(QWidget* parent) : PickerForm(DistrictStreetsShape(), parent) {
    setObjectName(u"fiDromOfDiam"_s);
    resize(700, 560);
}
