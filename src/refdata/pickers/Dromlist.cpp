#include "Dromlist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/common/Common.h"
#include "core/pickers/PickerDialog.h"
#include "core/pickers/PickerKeys.h"
#include "core/pickers/PickerWidgets.h"
#include "core/records/LocationLayout.h"
#include "core/widgets/GreekKeyEdit.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/OdosCodec.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

namespace {

// The main street and the searched street: district, stored name and code, 35 bytes each.
constexpr BytesField kMainStreet{LocationLayout::MainDistrict.offset,
                                 LocationLayout::MainCode.offset + 2 -
                                     LocationLayout::MainDistrict.offset};
constexpr BytesField kSearchedStreet{LocationLayout::FrontDistrict.offset, kMainStreet.size};

} // namespace

TfiDromList::TfiDromList(QWidget* parent) : QDialog(parent) {
    setObjectName(u"fiDromList"_s);
    setWindowTitle(u"Κατάλογος Δρόμων"_s);
    resize(520, 600);

    const QList<GridField> fields = DromoiGridFields();
    model_ = new RowsModel(
        {fields.value(0).Title}, [this] { return int(streets_.size()); },
        [this](int row, int) { return ShownName(row); }, this);
    grDromList = new PickerGrid(this);
    grDromList->setObjectName(u"grDromList"_s);
    grDromList->setModel(model_);
    grDromList->horizontalHeader()->setStretchLastSection(true);
    grDromList->installEventFilter(this);
    connect(grDromList, &PickerGrid::Chosen, this, &TfiDromList::Choose);

    auto* label = new QLabel(u"Γράψτε τα πρώτα γράμματα του δρόμου που ψάχνετε : "_s, this);
    edFastEdit = new GreekKeyEdit(this);
    edFastEdit->setObjectName(u"edFastEdit"_s);
    label->setBuddy(edFastEdit);
    connect(edFastEdit, &QLineEdit::textChanged, this, &TfiDromList::FastEditChanged);
    connect(edFastEdit, &QLineEdit::returnPressed, this, &TfiDromList::Choose);

    btSelectDromo = new QPushButton(u"Επιλογή Δρόμου"_s, this);
    btSelectDromo->setObjectName(u"btSelectDromo"_s);
    btSelectDromo->setAutoDefault(false);
    connect(btSelectDromo, &QPushButton::clicked, this, &TfiDromList::Choose);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(edFastEdit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(grDromList, 1);
    layout->addWidget(btSelectDromo, 0, Qt::AlignRight);
}

void TfiDromList::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!activated_)
        Activate();
}

void TfiDromList::Activate() {
    activated_ = true;
    RefTable& t = DBFiles().tblDromoi;
    district_ = ZoneWork().Image.Get(LocationLayout::DimosCode);
    t.SetFilter(TableFilter({{u"F1"_s, FilterOp::Equal, district_}}));
    streets_.clear();
    rowOf_.clear();
    for (const QVariantList& r : t.ReadColumns({u"F1"_s, u"F2"_s, u"F3"_s})) {
        rowOf_.insert(r[1].toString(), int(streets_.size()));
        streets_.push_back({qint16(r[0].toInt()), r[1].toString(), qint16(r[2].toInt())});
    }
    model_->Reset();
    MoveToNearest(PresetName);
}

int TfiDromList::CurrentRow() const {
    return grDromList->CurrentRow();
}

QString TfiDromList::ShownName(int row) const {
    if (row < 0 || row >= int(streets_.size()))
        return {};
    const QString shown = DecodeOdosName(streets_[size_t(row)].stored);
    bool number = false;
    shown.trimmed().toLongLong(&number);
    // A street known only by its block number.
    return number ? shown + u" (Ο.Τ.)"_s : shown;
}

void TfiDromList::MoveToNearest(const QString& stored) {
    TfiDBFiles& db = DBFiles();
    db.FindNearestDromos(district_, stored);
    if (db.tblDromoi.Eof() && db.tblDromoi.RecordCount() == 0)
        return;
    const int row = rowOf_.value(db.tblDromoi.FieldByName(u"F2"_s).AsString(), -1);
    grDromList->SetCurrentRow(row);
}

void TfiDromList::FastEditChanged(const QString& text) {
    if (!text.isEmpty())
        MoveToNearest(EncodeOdosName(text));
}

bool TfiDromList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grDromList && event->type() == QEvent::KeyPress)
        return GridKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Backspace and the other keys go to the grid unchanged: the box only grows from the grid.
bool TfiDromList::GridKey(QKeyEvent* event) {
    return ApplyGridKey(StreetListGridKey(event->text()), *this, *edFastEdit);
}

void TfiDromList::Choose() {
    const int row = CurrentRow();
    if (row < 0)
        return;
    const Street& s = streets_[size_t(row)];
    TfiDBFiles& db = DBFiles();
    if (!db.tblDromoi.FindKey({s.district, s.stored}))
        return;
    db.ReadDromosRecord();
    RecordImage& w = ZoneWork().Image;
    w.Set(kSearchedStreet, w.Get(kMainStreet));
    accept();
}
