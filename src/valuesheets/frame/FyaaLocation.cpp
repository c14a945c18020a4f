/*
 * Builds the ΦΥΑΑ sheets' location tab and moves its boxes to and from the record. The constructor
 * lays out the place, street, map and zone groups, adds hidden code boxes that the zone procedures
 * find by object name, and reports typing in any box through Changed. Button and map clicks hand
 * the host widget to look-up procedures that fill those named boxes, and ShowLocationGroups then
 * shows the groups that the filled codes call for. ApplyZoneYearColumn picks the edition column
 * for the valuation date, may price it by date, copies it into the working row, and refreshes the
 * no-price notice that the frame reads.
 */
#include "FyaaLocation.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/Common.h"
#include "core/records/FyaaLayout.h"
#include "core/state/CoreState.h"
#include "core/widgets/GreekKeyEdit.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "platform/base/NumberFormat.h"
#include "refdata/address/Address.h"
#include "refdata/address/ZoneColumns.h"
#include "refdata/maps/MapAS.h"
#include "refdata/maps/MapOT.h"
#include "refdata/maps/MapPrn.h"
#include "refdata/state/RefDataState.h"
#include "refdata/store/DBFiles.h"
#include "refdata/store/Editions.h"
#include "valuesheets/frame/FyaaPlace.h"
#include "valuesheets/frame/FyaaZoneLink.h"
#include "valuesheets/frame/FyaaZoneRules.h"

using namespace Qt::StringLiterals;

namespace {

// The eight quantities of the zone, in the order of ZoneBoxNames.
const char16_t* const kZoneCaptions[FyaaLayout::EditionBoxes] = {
    u"Ζώνη", u"Τ. Ζ.", u"Σ. Ε.", u"Σ.Α.Ο.", u"Τ. Σ.Α.Ο.", u"Σ. Ο.", u"T. O.", u"Κ"};
// The record keeps a column of coefficients per edition, in the editions' order.
static_assert(kZoneEditions.size() == FyaaLayout::EditionCount);
// The place boxes and their captions share one order; index i is record field PlaceName(i + 1).
const char* const kPlaceNames[] = {"edPeriferia", "edPerEnotita", "edDimos", "edDimEnotita",
                                   "edOikismos"};
const char16_t* const kPlaceCaptions[] = {u"Περιφέρεια :", u"Περ. ενότητα :", u"Δήμος :",
                                          u"Δημ. ενότητα :", u"Οικισμός :"};
// FromRecord and ToRecord keep this order. Index 0 is the municipality code that
// ApplyZoneYearColumn reads; index 2 is the street and index 3 the block, which ShowLocationGroups
// and the notice test.
const char* const kCodes[] = {"edDimosCode", "edProgramCode", "edDromosCode", "edOTCode"};

// A negative decimal count makes a plain text box; otherwise the box is a number box starting at
// 0. Every zone box takes the length of the first history field.
QLineEdit* ZoneEdit(const QString& name, int decimals, QWidget* parent) {
    QLineEdit* e = nullptr;
    if (decimals < 0) {
        e = new QLineEdit(parent);
    } else {
        auto* f = new TEditFloat(parent);
        f->SetDecimalDigits(decimals);
        f->SetValue(0);
        e = f;
    }
    e->setObjectName(name);
    e->setMaxLength(FyaaLayout::ZoneHistory(0, 0).capacity);
    e->setToolTip(u"Οι συντελεστές του Α.Σ. συμπληρώνονται αυτόματα αφού επιλέξετε τη Γεωγραφική "
                  "Θέση του Ακινήτου"_s);
    e->setMinimumWidth(70);
    return e;
}

QLineEdit* NamedEdit(const char* name, int maxLength, QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setMaxLength(maxLength);
    return e;
}

QPushButton* Button(const char* name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    return b;
}

// A stored text as its box shows it (FyaaZone::Shown).
void LoadZoneText(QLineEdit* box, int b, const QString& text) {
    if (auto* f = qobject_cast<TEditReal*>(box))
        f->SetValue(FyaaZone::ValueOf(FyaaZone::Shown(b, text)));
    else
        box->setText(text);
}

// The values a row of zone boxes holds.
ZoneValues ValuesOfBoxes(const QList<QLineEdit*>& boxes) {
    // Collects the box texts in zone order so that FyaaZone::ValuesOf can parse them together.
    QString texts[8];
    for (int b = 0; b < FyaaLayout::EditionBoxes; ++b)
        texts[b] = boxes[b]->text();
    return FyaaZone::ValuesOf(texts);
}

void SetBoxes(const QList<QLineEdit*>& boxes, const ZoneValues& v) {
    // Index b follows the zone order: 1 is T.Z. and 6 is T.O. Only number boxes take these values;
    // boxes 0 and 3 take the zone and S.A.O. texts below.
    const double numbers[8] = {0, v.TZ, v.SE, 0, v.TSAO, v.SO, v.TO, v.K};
    for (int b = 0; b < FyaaLayout::EditionBoxes; ++b) {
        if (auto* f = qobject_cast<TEditReal*>(boxes[b]))
            f->SetValue(numbers[b]);
    }
    boxes[0]->setText(v.Zone);
    boxes[3]->setText(v.SAO);
}

} // namespace

FyaaLocationTab::FyaaLocationTab(QWidget* host, int kind, QWidget* parent)
    : QWidget(parent), host_(host), kind_(kind) {
    setObjectName(u"TabSheet2"_s);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildPlace());
    left->addWidget(BuildStreets());
    left->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildMap(), 1);
    right->addWidget(BuildZone());
    // A column of one width, whichever of its groups show.
    auto* leftColumn = new QWidget(this);
    leftColumn->setLayout(left);
    left->setContentsMargins(0, 0, 0, 0);
    leftColumn->setFixedWidth(350);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(leftColumn);
    layout->addLayout(right, 1);

    // The codes stand hidden beside the place, where the procedures find them by name.
    for (const char* name : kCodes) {
        // Created after the groups as children of the tab itself, each with the municipality
        // code's length.
        QLineEdit* e = NamedEdit(name, FyaaLayout::DimosCode.capacity, this);
        e->hide();
        codes_ << e;
    }

    connect(btGetDimo, &QPushButton::clicked, this, &FyaaLocationTab::btGetDimoClick);
    connect(btGetMainOdo, &QPushButton::clicked, this, &FyaaLocationTab::btGetMainOdoClick);
    connect(btGetOT, &QPushButton::clicked, this, &FyaaLocationTab::btGetOTClick);
    connect(Maps, &TMap_AS::OnMapMouseDown, this, &FyaaLocationTab::MapsMapMouseDown);
    // Connected last, so every edit built above, including the hidden codes and zone boxes,
    // reports through Changed. setText does not emit textEdited, so plain boxes filled from the
    // record do not report.
    for (QLineEdit* e : findChildren<QLineEdit*>())
        connect(e, &QLineEdit::textEdited, this, &FyaaLocationTab::Changed);
}

QString FyaaLocationTab::Caption() {
    return u"&Ακίνητο"_s;
}

QWidget* FyaaLocationTab::BuildPlace() {
    gbDimos = new QGroupBox(u"Επιλεγμένη Θέση Ακινήτου"_s, this);
    gbDimos->setObjectName(u"gbDimos"_s);
    auto* form = new QFormLayout(gbDimos);
    // The five place boxes are read-only; only the look-ups fill them.
    for (int i = 0; i < 5; ++i) {
        QLineEdit* e = NamedEdit(kPlaceNames[i], FyaaLayout::PlaceName(i + 1).capacity, gbDimos);
        SetReadOnlyBox(e);
        form->addRow(QString::fromUtf16(kPlaceCaptions[i]), e);
        placeNames_ << e;
    }
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(gbDimos);
    auto* buttons = new QHBoxLayout;
    btGetDimo = Button("btGetDimo", u"Βρες τον Δήμο"_s, holder);
    btGetMainOdo = Button("btGetMainOdo", u"Βρες τον Δρόμο"_s, holder);
    btGetOT = Button("btGetOT", u"Βρες το Ο.Τ."_s, holder);
    // Stays closed until ShowLocationGroups finds a block or the street look-up opens it.
    btGetOT->setEnabled(false);
    for (QPushButton* b : {btGetDimo, btGetMainOdo, btGetOT})
        buttons->addWidget(b);
    v->addLayout(buttons);
    return holder;
}

QWidget* FyaaLocationTab::BuildStreets() {
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    gbMainOdos = new QGroupBox(u"Κύρια Οδός"_s, holder);
    gbMainOdos->setObjectName(u"gbMainOdos"_s);
    auto* main = new QHBoxLayout(gbMainOdos);
    gbLoipesOdoi = new QGroupBox(u"Λοιποί Δρόμοι Οικοδομικού τετραγώνου"_s, holder);
    gbLoipesOdoi->setObjectName(u"gbLoipesOdoi"_s);
    auto* others = new QFormLayout(gbLoipesOdoi);
    // Street 1 goes in the main-street group beside the number box, and streets 2 to 6 in the
    // other group; all take the length of street field 2.
    for (int i = 1; i <= 6; ++i) {
        QWidget* group = i == 1 ? gbMainOdos : gbLoipesOdoi;
        auto* label = new QLabel(i == 1 ? u"Κύρια Οδός :"_s : u"%1η Οδός Ο.Τ.:"_s.arg(i), group);
        label->setObjectName(u"lbOdos%1"_s.arg(i));
        const QByteArray name = "edOdos" + QByteArray::number(i);
        QLineEdit* e = NamedEdit(name.constData(), FyaaLayout::Odos(2).capacity, group);
        InstallGreekKeys(e);
        odoi_ << e;
        lbOdos_ << label;
        if (i == 1) {
            main->addWidget(label);
            main->addWidget(e, 1);
        } else {
            others->addRow(label, e);
        }
    }
    main->addWidget(new QLabel(u"Αρ. :"_s, gbMainOdos));
    edNumber = NamedEdit("edNumber", FyaaLayout::Number.capacity, gbMainOdos);
    InstallGreekKeys(edNumber);
    edNumber->setMaximumWidth(70);
    main->addWidget(edNumber);
    v->addWidget(gbMainOdos);
    v->addWidget(gbLoipesOdoi);
    // Both groups stay hidden until ShowLocationGroups sees a street or block code.
    gbMainOdos->hide();
    gbLoipesOdoi->hide();
    return holder;
}

QWidget* FyaaLocationTab::BuildZone() {
    auto* holder = new QWidget(this);
    auto* v = new QVBoxLayout(holder);
    v->setContentsMargins(0, 0, 0, 0);
    gbCurSynts = new QGroupBox(u"Συντελεστές Α.Σ. κατά την ημερομηνία αποτίμησης"_s, holder);
    gbCurSynts->setObjectName(u"gbCurSynts"_s);
    gbSyntAPAA = new QGroupBox(u"Ιστορικότητα Συντελεστών Α.Π.Α.Α."_s, holder);
    gbSyntAPAA->setObjectName(u"gbSyntAPAA"_s);
    auto* cur = new QGridLayout(gbCurSynts);
    auto* hist = new QGridLayout(gbSyntAPAA);
    // The working values stand above their periods' columns.
    for (QGridLayout* grid : {cur, hist})
        grid->setColumnMinimumWidth(0, 180);
    // periods_ holds one list of boxes per edition. The working row uses ZoneBoxNames(0), and each
    // edition row uses its edition year's names.
    periods_.resize(FyaaLayout::EditionCount);
    const std::array<QString, 8> workingNames = ZoneBoxNames(0);
    for (int b = 0; b < FyaaLayout::EditionBoxes; ++b) {
        const QString caption = QString::fromUtf16(kZoneCaptions[b]);
        cur->addWidget(new QLabel(caption, gbCurSynts), 0, b + 1);
        QLineEdit* w = ZoneEdit(workingNames[size_t(b)], FyaaZone::Decimals[b], gbCurSynts);
        // Leaving an edited working number box asks for a recalculation.
        if (auto* f = qobject_cast<TEditReal*>(w))
            connect(f, &TEditReal::Exited, this, &FyaaLocationTab::CalculateNeeded);
        cur->addWidget(w, 1, b + 1);
        working_ << w;
        hist->addWidget(new QLabel(caption, gbSyntAPAA), 0, b + 1);
        for (int e = 0; e < FyaaLayout::EditionCount; ++e) {
            const QString name = ZoneBoxNames(kZoneEditions[size_t(e)].year)[size_t(b)];
            QLineEdit* p = ZoneEdit(name, FyaaZone::Decimals[b], gbSyntAPAA);
            SetReadOnlyBox(p);
            // Edition e sits in grid row e + 1 and box b in column b + 1; column 0 takes the
            // period captions below.
            hist->addWidget(p, e + 1, b + 1);
            periods_[e] << p;
        }
    }
    for (int e = 0; e < FyaaLayout::EditionCount; ++e)
        hist->addWidget(new QLabel(FyaaZone::PeriodCaption(e), gbSyntAPAA), e + 1, 0);
    lbNoZonePrice = new QLabel(gbCurSynts);
    lbNoZonePrice->setObjectName(u"lbNoZonePrice"_s);
    lbNoZonePrice->setWordWrap(true);
    lbNoZonePrice->setStyleSheet(u"color: #a00000; font-weight: bold;"_s);
    lbNoZonePrice->hide();
    // The notice spans row 2, across the caption column and every zone column.
    cur->addWidget(lbNoZonePrice, 2, 0, 1, FyaaLayout::EditionBoxes + 1);
    v->addWidget(gbCurSynts);
    v->addWidget(gbSyntAPAA);
    gbCurSynts->hide();
    gbSyntAPAA->hide();
    return holder;
}

QWidget* FyaaLocationTab::BuildMap() {
    auto* pnMap = new QGroupBox(u"ΧΑΡΤΗΣ ΕΠΙΛΕΓΜΕΝΗΣ ΠΕΡΙΟΧΗΣ"_s, this);
    pnMap->setObjectName(u"pnMap"_s);
    auto* v = new QVBoxLayout(pnMap);
    Maps = new TMap_AS(pnMap);
    Maps->setObjectName(u"Maps"_s);
    SetUpSheetMap(*Maps);
    ConnectMapPrint(*Maps);
    // Hidden until ShowLocationGroups finds a block and the database files exist.
    Maps->hide();
    v->addWidget(Maps);
    pnMap->setMinimumSize(360, 200);
    return pnMap;
}

void FyaaLocationTab::FromRecord(const RecordImage& image) {
    using namespace FyaaLayout;
    const TextField fields[] = {DimosCode, ProgramCode, DromosCode, OTCode};
    for (int i = 0; i < 4; ++i)
        codes_[i]->setText(image.Get(fields[i]));
    const QByteArray flags = image.Get(FyaaLayout::ProsopsFlags);
    // Copies as many flag bytes as the record gives into prosopsFlags_.
    std::copy(flags.cbegin(), flags.cend(), prosopsFlags_.begin());
    for (int i = 0; i < 5; ++i)
        placeNames_[i]->setText(image.Get(PlaceName(i + 1)));
    // The whole copies; the location block keeps the street in 30 characters and the number
    // in 3, too short to reload.
    odoi_[0]->setText(image.Get(Odos1));
    edNumber->setText(image.Get(Number));
    for (int i = 2; i <= 6; ++i)
        odoi_[i - 1]->setText(image.Get(Odos(i)));
    for (int e = 0; e < EditionCount; ++e) {
        // The box index lets each history text be shown the way its own box shows it.
        for (int b = 0; b < EditionBoxes; ++b)
            LoadZoneText(periods_[e][b], b, image.Get(ZoneHistory(e, b)));
    }
    for (int b = 0; b < EditionBoxes; ++b)
        LoadZoneText(working_[b], b, image.Get(FyaaLayout::Working(b)));
}

void FyaaLocationTab::Clear() {
    // Number boxes are set to 0 rather than emptied, so they keep showing a number.
    QList<QLineEdit*> boxes = placeNames_ + odoi_ + codes_ + working_;
    boxes << edNumber;
    for (const QList<QLineEdit*>& period : periods_)
        boxes << period;
    for (QLineEdit* e : boxes) {
        if (auto* f = qobject_cast<TEditReal*>(e))
            f->SetValue(0);
        else
            e->clear();
    }
    prosopsFlags_ = {};
}

void FyaaLocationTab::ToRecord(RecordImage& image) const {
    using namespace FyaaLayout;
    const TextField fields[] = {DimosCode, ProgramCode, DromosCode, OTCode};
    for (int i = 0; i < 4; ++i)
        image.Set(fields[i], codes_[i]->text());
    image.Set(FyaaLayout::ProsopsFlags,
              QByteArray(reinterpret_cast<const char*>(prosopsFlags_.data()),
                         qsizetype(prosopsFlags_.size())));
    for (int i = 0; i < 5; ++i)
        image.Set(PlaceName(i + 1), placeNames_[i]->text());
    image.Set(Odos1, odoi_[0]->text());
    image.Set(Number, edNumber->text());
    for (int i = 2; i <= 6; ++i)
        image.Set(Odos(i), odoi_[i - 1]->text());
    for (int e = 0; e < EditionCount; ++e) {
        for (int b = 0; b < EditionBoxes; ++b)
            image.Set(ZoneHistory(e, b), periods_[e][b]->text());
    }
    for (int b = 0; b < EditionBoxes; ++b)
        image.Set(FyaaLayout::Working(b), working_[b]->text());
    // Written last, so the location copies are built from the fields just set.
    FyaaPlace::WriteLocationCopies(image);
}

ZoneValues FyaaLocationTab::Working() const {
    return ValuesOfBoxes(working_);
}

void FyaaLocationTab::ApplyZoneYearColumn() {
    const QString date = Core().CurPraxi.AxiesCalcDate();
    // The valuation date picks the column, and that column's edition row supplies the values. When
    // ApplyDatedPrice prices the date from the municipality code, the new T.Z. and T.O. also go
    // back into the edition row's boxes 1 and 6. The working row then takes the values either way,
    // and the notice is redone.
    const int column = EditionForDate(date);
    const QList<QLineEdit*>& period = periods_[FyaaZone::EditionOf(column)];
    ZoneValues v = ValuesOfBoxes(period);
    if (ApplyDatedPrice(v, column, codes_[0]->text().trimmed().toInt(), date)) {
        // The price, and its T.O.
        qobject_cast<TEditReal*>(period[1])->SetValue(v.TZ);
        qobject_cast<TEditReal*>(period[6])->SetValue(v.TO);
    }
    SetBoxes(working_, v);
    ShowZoneNotice();
}

void FyaaLocationTab::ShowZoneNotice() {
    // The block code, the date and the working values decide the notice; an empty notice hides the
    // label.
    noZonePrice_ =
        FyaaZone::NoZonePrice(codes_[3]->text(), Core().CurPraxi.AxiesCalcDate(), Working());
    lbNoZonePrice->setText(noZonePrice_);
    lbNoZonePrice->setVisible(!noZonePrice_.isEmpty());
}

void FyaaLocationTab::ShowLocationGroups() {
    // A block code also shows the street groups, even when no street code is set.
    const bool block = !codes_[3]->text().isEmpty();
    const bool street = block || !codes_[2]->text().isEmpty();
    gbMainOdos->setVisible(street);
    gbLoipesOdoi->setVisible(street);
    gbCurSynts->setVisible(block);
    gbSyntAPAA->setVisible(block);
    // Only a block found earlier leaves the block look-up open on a reopened sheet; a street
    // alone is chosen again first (SelectMainOdos opens it then).
    btGetOT->setEnabled(block);
    if (!block)
        return;
    // The street label colours and the map come only with a block, and the map needs the database
    // files as well.
    FyaaZoneLink::ColorOdosLabels(host_, prosopsFlags_);
    if (DBFilesExist()) {
        Maps->show();
        ShowOTOnMap(host_);
    }
}

void FyaaLocationTab::btGetDimoClick() {
    SelectDimos(host_);
    Q_EMIT Changed();
}

void FyaaLocationTab::btGetMainOdoClick() {
    SelectMainOdos(host_);
    Q_EMIT Changed();
}

void FyaaLocationTab::btGetOTClick() {
    // The sheet kind and the valuation date go into the shared reference state before the look-up
    // runs.
    RefData().ZoneSheetKind = kind_;
    RefData().ZoneCalcDate = Core().CurPraxi.AxiesCalcDate();
    // Only a found block marks the change and recomputes; the map's last choice, held in
    // otFromMap_, goes along with the look-up.
    if (FyaaZoneLink::GetOTForSheet(host_, otFromMap_, prosopsFlags_)) {
        Q_EMIT Changed();
        // The block's working values, and whether the date's period prices it, count at once.
        Q_EMIT CalculateNeeded();
    }
}

void FyaaLocationTab::MapsMapMouseDown(QWidget* sender, Qt::MouseButton button,
                                       Qt::KeyboardModifiers shift, int x, int y) {
    // The map zooms first; the click point may then choose a block, which is kept in otFromMap_
    // for the block look-up.
    Maps->ZoomMouseDown(sender, button, shift, x, y);
    MapClickGetOT(host_, x, y, otFromMap_);
}
