#include "FyaaLocation.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/records/FyaaLayout.h"

using namespace Qt::StringLiterals;

FyaaLocationTab::FyaaLocationTab(QWidget* parent) : QWidget(parent), place_(FyaaLayout::Size) {
    setObjectName(u"TabSheet2"_s);
    auto* layout = new QVBoxLayout(this);
    auto* title = new QLabel(u"Επιλεγμένη Θέση Ακινήτου"_s, this);
    QFont f = title->font();
    f.setBold(true);
    title->setFont(f);
    layout->addWidget(title);
    layout->addStretch(1);
}

QString FyaaLocationTab::Caption() {
    return u"&Ακίνητο"_s;
}

void FyaaLocationTab::FromRecord(const RecordImage& image) {
    FyaaPlace::Copy(image, place_);
}

void FyaaLocationTab::ToRecord(RecordImage& image) const {
    FyaaPlace::Copy(place_, image);
    FyaaPlace::WriteLocationCopies(image);
}

FyaaPlace::ZoneValues FyaaLocationTab::ZoneValues(const QString& calcDate) const {
    return FyaaPlace::ZoneValuesOf(place_, calcDate);
}

void FyaaLocationTab::ShowLocationGroups() {}
