#include "Dromlist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/Common.h"
#include "core/pickers/PickerDialog.h"
#include "core/pickers/PickerKeys.h"
#include "core/pickers/PickerWidgets.h"
#include "core/pickers/SearchBar.h"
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

// UTF-16 units compare as code points once the surrogates are moved above the rest of the
// basic plane.
int CodePointOrder(QStringView a, QStringView b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (a[i] == b[i])
            continue;
        const auto rank = [](char16_t u) {
            return u >= 0xE000 ? u - 0x800 : u >= 0xD800 ? u + 0x2000 : int(u);
        };
        return rank(a[i].unicode()) - rank(b[i].unicode());
    }
    return int(a.size() > n) - int(b.size() > n);
}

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
    connect(edFastEdit, &QLineEdit::returnPressed, this, [this] {
        if (!noMatch_)
            Choose();
    });
    SearchBoxMovesGrid(edFastEdit, grDromList);
    lbNotFound = new QLabel(this);
    lbNotFound->setObjectName(u"lbNotFound"_s);
    // Dark red on the window's grey: above 4.5:1.
    lbNotFound->setStyleSheet(u"QLabel { color: rgb(150,0,0); font-weight: bold; }"_s);
    lbNotFound->hide();
    connect(grDromList, &PickerGrid::CurrentRowChanged, this, [this] {
        if (!seeking_) // the user moved on to a street of his own choice
            ShowNoMatch(false);
    });

    btSelectDromo = new QPushButton(u"Επιλογή Δρόμου"_s, this);
    btSelectDromo->setObjectName(u"btSelectDromo"_s);
    btSelectDromo->setAutoDefault(false);
    connect(btSelectDromo, &QPushButton::clicked, this, &TfiDromList::Choose);

    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(label);
    searchRow->addWidget(edFastEdit, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(searchRow);
    layout->addWidget(lbNotFound);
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
    for (const QVariantList& r : t.ReadColumns({u"F1"_s, u"F2"_s, u"F3"_s})) {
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

// The rows are in the table's order, that of the names' UTF-8 bytes, which is the order of
// their code points: a binary search finds the first row at or after the name, as the table's
// nearest search would, and the last row when none is.
void TfiDromList::MoveToNearest(const QString& stored) {
    if (streets_.empty())
        return;
    const auto it = std::lower_bound(
        streets_.begin(), streets_.end(), stored,
        [](const Street& s, const QString& name) { return CodePointOrder(s.stored, name) < 0; });
    const int row = it == streets_.end() ? int(streets_.size()) - 1 : int(it - streets_.begin());
    seeking_ = true;
    grDromList->SetCurrentRow(row);
    seeking_ = false;
}

// The grid stays on the nearest street; when that one does not begin with the text, the box
// says so, and Enter does not take it for the street sought.
void TfiDromList::FastEditChanged(const QString& text) {
    if (text.isEmpty()) {
        ShowNoMatch(false);
        return;
    }
    const QString stored = EncodeOdosName(text);
    MoveToNearest(stored);
    const int row = CurrentRow();
    ShowNoMatch(row < 0 || !streets_[size_t(row)].stored.startsWith(stored));
}

void TfiDromList::ShowNoMatch(bool on) {
    noMatch_ = on;
    lbNotFound->setText(
        on ? u"Δεν βρέθηκε δρόμος που να αρχίζει από «%1»."_s.arg(edFastEdit->text()) : QString());
    lbNotFound->setVisible(on);
    if (!on) {
        edFastEdit->setPalette(QPalette()); // the window's own again
        return;
    }
    QPalette palette = edFastEdit->palette();
    // A pale red under the black text: far above 4.5:1.
    palette.setColor(QPalette::Base, QColor(255, 205, 205));
    edFastEdit->setPalette(palette);
}

bool TfiDromList::NoMatch() const {
    return noMatch_;
}

bool TfiDromList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grDromList && event->type() == QEvent::KeyPress)
        return GridKey(static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Typed letters and Backspace go to the search box, the other keys to the grid; Enter while
// the search matches nothing picks nothing.
bool TfiDromList::GridKey(QKeyEvent* event) {
    if (noMatch_ && ChoiceKey(event->key()).What == GridKeyEffect::Choose)
        return true;
    return ApplyGridKey(StreetListGridKey(event->key(), event->text()), *this, *edFastEdit);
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
