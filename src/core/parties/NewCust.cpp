/*
 * Shows the party entry form, with every widget placed by hand rather than by layouts. BuildGroup
 * makes the labelled boxes of each group from lists of box names and collects them in boxes_,
 * which Shown, ClearForm and MarkEditMode walk. NaturalBoxes and LegalBoxes tie those box names to
 * the register's fields for loading and saving. The natural and legal groups share one place, and
 * only the kind ticked in the checkboxes is visible. saved_ holds a snapshot from Shown, so
 * Modified can tell whether closing must ask, and a code above 0 in the hidden edCustCode makes a
 * save change that party.
 */
#include "NewCust.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "core/office/Files.h"
#include "core/office/OfficeTable.h"
#include "core/office/TableDefs.h"
#include "core/parties/CustList.h"
#include "core/parties/CustPictures.h"
#include "core/parties/CustRegister.h"
#include "core/parties/DOYS.h"
#include "core/parties/NewCustRules.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/FieldKeys.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// The save button's captions: the first for a new party, the second once the form holds a saved
// party.
const QString kNewCaption = u"Αποθήκευση (Εισαγωγή νέου)"_s;
const QString kEditCaption = u"Αποθήκευση (Μεταβολή)"_s;
// BuildGroup draws an entry that starts with this mark as a bold heading; Heading adds the mark.
const QString kHeading = u"#"_s; // a column entry that is a heading, not a box

constexpr int kMargin = 8;
constexpr int kLeftWidth = 193;
constexpr int kRight = kMargin + kLeftWidth + kMargin; // 209: where the groups begin
constexpr int kPictureSize = 160;
// Both party pictures share this spot, and SetNatural shows only one of them.
const QPoint kPicturePlace(20, 90);

QString Heading(const QString& text) {
    return kHeading + text;
}

} // namespace

TfiNewCust::TfiNewCust(QWidget* parent) : FinishedDialog(parent) {
    setObjectName(u"fiNewCust"_s);
    setWindowTitle(u"Διαχείριση Συναλλασσόμενου"_s);
    BuildWindow();
    SetNatural(true);
    ClearForm();
}

// Each inner list becomes one column of four grid columns (label, box, look-up button and a
// spacer), so column c starts at grid column 4c. Rows follow the list order, and every box is also
// appended to boxes_ in that order.
QGroupBox* TfiNewCust::BuildGroup(const QString& name, const QString& caption,
                                  const QList<QList<QString>>& columns) {
    auto* group = new QGroupBox(caption, this);
    group->setObjectName(name);
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    // Pairs a box with the tool button placed beside it. BuildWindow finds these buttons by their
    // names to connect them.
    const struct {
        const char* box;
        const char* picture;
    } pictures[] = {
        {"edAFM", "imFindAFMFP"},  {"edBigName", "imFindBigNameFP"},  {"edDOY", "imLoadDOY"},
        {"edNAFM", "imFindAFMNP"}, {"edNBigName", "imFindBigNameNP"}, {"edNDOY", "imNDOY"}};
    for (int c = 0; c < columns.size(); ++c) {
        const int col = c * 4;
        for (int r = 0; r < columns[c].size(); ++r) {
            const QString& boxName = columns[c][r];
            if (boxName.startsWith(kHeading)) {
                auto* heading = new QLabel(boxName.mid(1), group);
                QFont bold = heading->font();
                bold.setBold(true);
                heading->setFont(bold);
                // The heading spans the label, box and button columns of its row.
                grid->addWidget(heading, r, col, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
                continue;
            }
            // Boxes whose names end in "AFM", such as edAFM and edNAFM, get the tax-number editor.
            QLineEdit* box =
                boxName.endsWith(u"AFM"_s) ? new TEditAFM(group) : new QLineEdit(group);
            box->setObjectName(boxName);
            // Boxes that CustBoxUnlimited names have no length cap; all others stop at 40
            // characters.
            if (!CustBoxUnlimited(boxName))
                box->setMaxLength(40);
            box->setMinimumWidth(190);
            auto* label = new QLabel(CustBoxCaption(boxName), group);
            label->setBuddy(box);
            grid->addWidget(label, r, col, Qt::AlignRight);
            grid->addWidget(box, r, col + 1);
            boxes_ << box;
            for (const auto& p : pictures) {
                if (boxName != QLatin1String(p.box))
                    continue;
                auto* button = new QToolButton(group);
                button->setObjectName(QLatin1String(p.picture));
                button->setAutoRaise(true);
                button->setFocusPolicy(Qt::NoFocus);
                // Boxes whose names end in "DOY" get the list icon and open the tax-office list;
                // the others search the register.
                const bool doy = boxName.endsWith(u"DOY"_s);
                button->setIcon(doy ? ListIcon() : FindPicture());
                button->setToolTip(doy ? u"Επιλογή Δ.Ο.Υ."_s : u"Αναζήτηση στο ευρετήριο"_s);
                grid->addWidget(button, r, col + 2);
            }
        }
        // The 12-pixel spacer separates columns and is not added after the last one.
        if (c + 1 < columns.size())
            grid->setColumnMinimumWidth(col + 3, 12);
    }
    return group;
}

void TfiNewCust::BuildWindow() {
    GroupBox5 = new QGroupBox(u"Ιδιότητα Συναλλασσόμενου"_s, this);
    GroupBox5->setObjectName(u"GroupBox5"_s);
    cbFysiko = new QCheckBox(u"Φυσικό πρόσωπο"_s, GroupBox5);
    cbFysiko->setObjectName(u"cbFysiko"_s);
    cbNomiko = new QCheckBox(u"Νομικό πρόσωπο"_s, GroupBox5);
    cbNomiko->setObjectName(u"cbNomiko"_s);
    auto* kinds = new QVBoxLayout(GroupBox5);
    kinds->addWidget(cbFysiko);
    kinds->addWidget(cbNomiko);
    // The two boxes act as a pair: ticking one unticks the other and the other way round.
    connect(cbFysiko, &QCheckBox::toggled, this, [this](bool on) { SetNatural(on); });
    connect(cbNomiko, &QCheckBox::toggled, this, [this](bool on) { SetNatural(!on); });

    imFysiko = new QLabel(this);
    imFysiko->setObjectName(u"imFysiko"_s);
    imFysiko->setPixmap(PartyPicture(false, kPictureSize));
    imNomiko = new QLabel(this);
    imNomiko->setObjectName(u"imNomiko"_s);
    imNomiko->setPixmap(PartyPicture(true, kPictureSize));

    gbFysiko = BuildGroup(u"gbFysiko"_s, u"Στοιχεία Φυσικού Προσώπου"_s,
                          {{u"edAFM"_s, u"edAT"_s, u"edPassport"_s, u"edAMKA"_s, u"edBigName"_s,
                            u"edName"_s, u"edGenos"_s, u"edFName"_s, u"edFBIgName"_s, u"edMName"_s},
                           {u"edMBigName"_s, u"edSName"_s, u"edSBigName"_s, u"edJob"_s, u"edDOY"_s,
                            u"edPhone"_s, u"edMobilePhone"_s, u"edFax"_s, u"edEmail"_s}});
    // Each address group has the same six boxes under a prefix: "H" gives edHNomos, edHDimos,
    // edHDimDiam, edHOdos, edHNum and edHZip.
    const auto address = [](const QString& prefix) {
        QList<QString> boxes;
        for (const char* part : {"Nomos", "Dimos", "DimDiam", "Odos", "Num", "Zip"})
            boxes << u"ed"_s + prefix + QLatin1String(part);
        return boxes;
    };
    gbKatoikia = BuildGroup(u"gbKatoikia"_s, u"Διεύθυνση Κατοικίας"_s, {address(u"H"_s)});
    gbJob = BuildGroup(u"gbJob"_s, u"Διεύθυνση Επαγγέλματος"_s, {address(u"J"_s)});
    gbDimotologio = BuildGroup(u"gbDimotologio"_s, u"Στοιχεία Δημοτολογίου"_s,
                               {{u"edBirthPlace"_s}, {u"edBirthDate"_s}, {u"edDimotologio"_s}});
    // The legal group's second column starts with a heading row, so its address boxes sit on rows
    // 1 to 6.
    gbNomiko =
        BuildGroup(u"gbNomiko"_s, u"Στοιχεία Νομικού Προσώπου"_s,
                   {{u"edNAFM"_s, u"edNBigName"_s, u"edNDrast"_s, u"edNDOY"_s, u"edNPhone"_s,
                     u"edNMobilePhone"_s, u"edNFax"_s, u"edNEmail"_s},
                    QList<QString>{Heading(u"Διεύθυνση Έδρας Επιχείρησης"_s)} + address(u"N"_s)});

    const auto button = [this](const char* name, const QString& caption) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        // Enter belongs to the boxes: it must never press a button behind the user's back.
        b->setAutoDefault(false);
        return b;
    };
    btSave = button("btSave", kNewCaption);
    btLoad = button("btLoad", u"Ευρετήριο"_s);
    btCopyCustItems = button("btCopyCustItems", u"Αντιγραφή από άλλο συναλλασσόμενο"_s);
    btClear = button("btClear", u"Καθαρισμός Στοιχείων"_s);
    btClose = button("btClose", u"Έξοδος"_s);

    // The code is kept in a hidden integer editor, where 0 means a new party.
    edCustCode = new TEditInt(this);
    edCustCode->setObjectName(u"edCustCode"_s);
    edCustCode->hide();

    connect(btSave, &QPushButton::clicked, this, &TfiNewCust::SaveClick);
    connect(btClear, &QPushButton::clicked, this, &TfiNewCust::ClearForm);
    DiscardsWindow(btClose, this);
    // The tool buttons are found by name, so this must run after BuildGroup has created them.
    // forEdit true loads the chosen party for editing, and the copy button passes false.
    const auto lookUp = [this](const char* picture, const QString& index, bool forEdit) {
        connect(FindByName<QToolButton>(this, QLatin1String(picture)), &QToolButton::clicked, this,
                [this, index, forEdit] { LoadFromRegister(index, forEdit); });
    };
    lookUp("imFindAFMFP", u"AFMIdx"_s, true);
    lookUp("imFindAFMNP", u"AFMIdx"_s, true);
    lookUp("imFindBigNameFP", u"BigNameIdx"_s, true);
    lookUp("imFindBigNameNP", u"BigNameIdx"_s, true);
    connect(btLoad, &QPushButton::clicked, this, [this] { LoadFromRegister(u"AFMIdx"_s, true); });
    connect(btCopyCustItems, &QPushButton::clicked, this,
            [this] { LoadFromRegister(u"AFMIdx"_s, false); });
    for (const char* picture : {"imLoadDOY", "imNDOY"})
        connect(FindByName<QToolButton>(this, QLatin1String(picture)), &QToolButton::clicked, this,
                &TfiNewCust::ChooseDOY);
    PlaceWindow();
    // Installed after every box exists, so the field keys and the code-page hold reach all of
    // them.
    InstallFieldKeys(this, HeldKeys::CtrlAloneStops);
    // The register hands its texts to the forms' records.
    HoldBoxesToCodePage(this);
    Box(u"edAFM"_s)->setFocus();
}

void TfiNewCust::PlaceWindow() {
    // The kind box and the pictures go on the left, and the groups start at kRight.
    GroupBox5->setGeometry(kMargin, kMargin, kLeftWidth, GroupBox5->sizeHint().height());
    for (QLabel* picture : {imFysiko, imNomiko})
        picture->setGeometry(QRect(kPicturePlace, QSize(kPictureSize, kPictureSize)));

    // The group width is the widest group, or two address groups side by side if wider: halves of
    // 300 give 2 * 300 + 8 = 608.
    const int half = std::max(gbKatoikia->sizeHint().width(), gbJob->sizeHint().width());
    const int width = std::max({gbFysiko->sizeHint().width(), gbNomiko->sizeHint().width(),
                                gbDimotologio->sizeHint().width(), 2 * half + kMargin});
    int y = kMargin;
    gbFysiko->setGeometry(kRight, y, width, gbFysiko->sizeHint().height());
    // The legal group takes the same spot as the natural one. The next row still goes below the
    // natural group's height, whichever kind is shown.
    gbNomiko->setGeometry(kRight, y, width, gbNomiko->sizeHint().height());
    y += gbFysiko->height() + kMargin;
    const int addressHeight = std::max(gbKatoikia->sizeHint().height(), gbJob->sizeHint().height());
    // For a width of 609, halfWidth is 300 and gbJob starts at kRight + 309, so its right edge
    // meets the groups above and the gap takes the odd pixel.
    const int halfWidth = (width - kMargin) / 2;
    gbKatoikia->setGeometry(kRight, y, halfWidth, addressHeight);
    gbJob->setGeometry(kRight + width - halfWidth, y, halfWidth, addressHeight);
    y += addressHeight + kMargin;
    gbDimotologio->setGeometry(kRight, y, width, gbDimotologio->sizeHint().height());
    y += gbDimotologio->height() + 2 * kMargin;

    int x = kMargin;
    const int buttonHeight = btSave->sizeHint().height() + 4;
    for (QPushButton* b : {btSave, btLoad, btCopyCustItems, btClear}) {
        // Buttons run left to right, each at least 120 pixels wide, while btClose is aligned with
        // the groups' right edge.
        const int w = std::max(b->sizeHint().width() + 16, 120);
        b->setGeometry(x, y, w, buttonHeight);
        x += w + kMargin;
    }
    const int right = kRight + width;
    btClose->setGeometry(right - 120, y, 120, buttonHeight);
    // The window size is fixed to what was placed, so hiding groups never resizes it.
    setFixedSize(right + kMargin, y + buttonHeight + kMargin);
}

QLineEdit* TfiNewCust::Box(const QString& name) const {
    return FindByName<QLineEdit>(this, name);
}

QList<QLineEdit*> TfiNewCust::AllBoxes() const {
    return boxes_;
}

void TfiNewCust::SetNatural(bool natural) {
    {
        // Signals are blocked so that setting the pair does not fire the toggled handlers and call
        // SetNatural again.
        const QSignalBlocker blockFysiko(cbFysiko);
        const QSignalBlocker blockNomiko(cbNomiko);
        cbFysiko->setChecked(natural);
        cbNomiko->setChecked(!natural);
    }
    imFysiko->setVisible(natural);
    imNomiko->setVisible(!natural);
    // A natural person shows four groups, and a legal person shows only gbNomiko.
    for (QGroupBox* group : {gbKatoikia, gbJob, gbDimotologio, gbFysiko})
        group->setVisible(natural);
    gbNomiko->move(kRight, gbNomiko->y());
    gbNomiko->setVisible(!natural);
}

bool TfiNewCust::IsNatural() const {
    return cbFysiko->isChecked();
}

qint32 TfiNewCust::CustCode() const {
    return edCustCode->Value;
}

void TfiNewCust::ClearForm() {
    for (QLineEdit* box : AllBoxes()) {
        box->clear();
        // An empty palette drops the edit-mode colour.
        box->setPalette(QPalette());
    }
    edCustCode->SetValue(0);
    btSave->setText(kNewCaption);
    // The snapshot is taken after clearing, so a fresh form counts as unmodified.
    saved_ = Shown();
}

QStringList TfiNewCust::Shown() const {
    // The kind comes first as "1" or "2", so switching the kind alone counts as a change. Boxes of
    // hidden groups are included too.
    QStringList shown = {IsNatural() ? u"1"_s : u"2"_s};
    for (const QLineEdit* box : boxes_)
        shown << box->text();
    return shown;
}

bool TfiNewCust::Modified() const {
    return Shown() != saved_;
}

void TfiNewCust::reject() {
    bool saved = false;
    // SaveBeforeDiscard returning false keeps the form open. Its save callback runs Save through
    // RunFinished and reports back through saved, which is captured by reference.
    if (Modified() &&
        !SaveBeforeDiscard(u"Να γίνει αποθήκευση των αλλαγών του συναλλασσόμενου πριν το "
                           u"κλείσιμο;"_s,
                           [this, &saved] {
                               RunFinished(this, [this, &saved] { saved = Save(); });
                               return saved;
                           }))
        return;
    // A close after a successful save ends with OK, so the caller can read CustCode.
    if (saved)
        accept();
    else
        QDialog::reject();
}

// A party in the form shows in the information colour; a new one in the window's colour.
void TfiNewCust::MarkEditMode() {
    // The form is editing when it holds any code above 0.
    const bool editing = CustCode() > 0;
    for (QLineEdit* box : AllBoxes()) {
        const auto* afm = qobject_cast<TEditAFM*>(box);
        if (afm && afm->ShowsInvalid())
            continue; // the warning colour of a wrong tax number stays
        QPalette p;
        if (editing)
            p.setColor(QPalette::Base, p.color(QPalette::ToolTipBase));
        box->setPalette(p);
    }
}

void TfiNewCust::LoadCust(const CustRow& row, bool forEdit) {
    if (forEdit)
        edCustCode->SetValue(row.Code());
    // Type 2 is a legal person; any other type shows the natural groups.
    SetNatural(row.CustType() != 2);
    if (row.CustType() == 1) {
        // A copy starts at the fourth entry of NaturalBoxes, so the first three boxes stay as
        // empty as ClearForm left them.
        const QList<CustBox>& boxes = NaturalBoxes();
        // The identifiers come only with the party itself: a copy needs its own.
        for (int i = forEdit ? 0 : 3; i < boxes.size(); ++i)
            Box(boxes[i].Box)->setText(row.Text(boxes[i].Field));
    } else {
        for (const CustBox& b : LegalBoxes())
            Box(b.Box)->setText(row.Text(b.Field));
    }
    // Only an edit load changes the caption and the snapshot. A copy keeps code 0 and the
    // new-party caption from ClearForm.
    if (forEdit) {
        btSave->setText(kEditCaption);
        saved_ = Shown(); // a copy stays a change
    }
    MarkEditMode();
}

void TfiNewCust::LoadFromRegister(const QString& indexName, bool forEdit) {
    // Without the register file there is nothing to pick from.
    if (!Files().tblCust.Exists()) {
        ShowMessage(u"Δεν υπάρχουν αποθηκευμένοι πελάτες"_s);
        return;
    }
    qint32 code = 0;
    {
        // The list is scoped so it is closed before the register is read, and only the chosen code
        // leaves it.
        TfiCustList list(indexName, this);
        if (!list.Loaded()) {
            ShowMessage(list.LoadError(), PromptKind::Error);
            return;
        }
        if (Prompts().Exec(list) != QDialog::Accepted)
            return;
        code = list.ChosenCode();
    }
    const CustRow row = ReadCustRow(Files().tblCust.TableName(), code);
    // A code that no longer reads back leaves the form untouched.
    if (row.IsEmpty())
        return;
    // Clearing first empties the boxes the loaded kind does not fill and sets code 0, which a copy
    // keeps.
    ClearForm();
    LoadCust(row, forEdit);
}

void TfiNewCust::ChooseDOY() {
    // Through the main window's picker; without one (the form alone) straight to the list.
    QString name;
    IMainHost* host = MainHost();
    // The name goes into the tax-office box of the kind shown.
    if (host ? host->SelectDOY(name) : SelectDOY(name))
        Box(IsNatural() ? u"edDOY"_s : u"edNDOY"_s)->setText(name);
}

void TfiNewCust::SaveClick() {
    // The form closes with OK only when the save went through; a refused save leaves it open.
    RunFinished(this, [this] {
        if (Save())
            accept();
    });
}

bool TfiNewCust::Save() {
    const bool natural = IsNatural();
    const qint32 code = CustCode();
    CustRow fields;
    // Only the boxes of the kind shown are read, and the hidden kind's boxes are ignored.
    for (const CustBox& b : natural ? NaturalBoxes() : LegalBoxes())
        fields.Set(b.Field, Box(b.Box)->text());
    // The first box over its length is named and focused, and nothing else is checked.
    if (const std::optional<CustTooLong> tooLong = CheckCustLengths(natural, fields)) {
        ShowMessage(tooLong->Message, PromptKind::Warning);
        Box(tooLong->Box)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // ConfirmAfmForSave can stop the save before the register checks run.
    if (!ConfirmAfmForSave(Box(natural ? u"edAFM"_s : u"edNAFM"_s)->text()))
        return false;
    const CustSaveCheck check =
        natural ? CheckCustSave(true, code, Box(u"edAFM"_s)->text(), Box(u"edAT"_s)->text(),
                                Box(u"edPassport"_s)->text())
                : CheckCustSave(false, code, Box(u"edNAFM"_s)->text(), {}, {});
    // Every message of the check is shown in turn before the outcome is decided.
    for (const QString& message : check.Messages)
        ShowMessage(message, PromptKind::Warning);
    if (check.MissingId)
        Box(natural ? u"edAFM"_s : u"edNAFM"_s)->setFocus();
    bool saved = false;
    if (check.Passed()) {
        QString error;
        OfficeTable reg(CustsDef(), Files().tblCust.TableName());
        // The register file is created first if needed, and its error message takes precedence
        // over the table's.
        if (!EnsureCustsTable(&error) || !reg.Open()) {
            ShowMessage(error.isEmpty() ? reg.LastError() : error, PromptKind::Error);
        } else {
            qint32 savedCode = 0;
            // savedCode receives the written party's code, so later saves from this form change
            // that party.
            switch (WriteCust(reg, code, natural, fields, &savedCode)) {
            case CustWrite::Saved:
                saved = true;
                // The snapshot, code and caption are updated together, so the form now edits the
                // saved party.
                saved_ = Shown();
                edCustCode->SetValue(savedCode);
                btSave->setText(kEditCaption);
                ShowMessage(u"Η αποθήκευση του συναλλασσόμενου ολοκληρώθηκε με επιτυχία."_s);
                break;
            case CustWrite::RowMissing:
                ShowMessage(CustRowMissingMessage(), PromptKind::Error);
                break;
            case CustWrite::Failed:
                ShowMessage(reg.LastError(), PromptKind::Error);
                break;
            }
        }
    }
    // The boxes are recoloured after every attempt, whether or not it saved, so they match the
    // form's code.
    MarkEditMode();
    return saved;
}
