/*
 * Builds the print dialog shown before a sheet or a declaration is printed, and turns its options
 * into a PrintChoices. Each pair of radio buttons is kept exclusive by a QButtonGroup. The
 * reverse-back box shows only with two sides. The asset-table group is usable only on A4 with
 * asset rows, and the paper handlers reset its choice through SelectAsset and SetAssetGroupLook.
 * AskSheetPrintSettings and AskDeclarationPrintSettings prepare the dialog, run it modally and
 * return the choices only when it ends with 1.
 */
#include "PrnSettings.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/widgets/BoxExit.h"
#include "core/widgets/MenuPictures.h"
#include "platform/base/RadioFocus.h"
#include "platform/services/Prompts.h"

namespace {

// Creates a captioned widget of type T with its object name, so controls can be found by name
// later, as the reverse-back picture is.
template <typename T> T* Named(QWidget* parent, const char* name, const QString& caption) {
    auto* w = new T(caption, parent);
    w->setObjectName(QLatin1String(name));
    return w;
}

// Every group gets a QVBoxLayout here. AddOption casts the group's layout to that type, so it
// takes only groups made by this function.
QGroupBox* Group(QWidget* parent, const char* name, const QString& caption) {
    auto* group = Named<QGroupBox>(parent, name, caption);
    group->setAutoFillBackground(true);
    new QVBoxLayout(group);
    return group;
}

// An option of a group with its picture beside it; the picture follows the option's visibility.
void AddOption(QGroupBox* group, QAbstractButton* option, const char* picture) {
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    auto* image = new QLabel(group);
    // The picture is named after its option plus "Picture", which is how ShowDupVer and the
    // constructor find cbDupVerPicture.
    image->setObjectName(option->objectName() + QLatin1String("Picture"));
    image->setPixmap(MenuPicture(QLatin1String(picture)));
    image->setFixedSize(32, 32);
    row->addWidget(image);
    row->addWidget(option, 1);
    static_cast<QVBoxLayout*>(group->layout())->addLayout(row);
}

// A pair of options, one chosen; Tab enters the pair on it and the arrows choose.
QButtonGroup* Exclusive(QWidget* parent, QAbstractButton* a, QAbstractButton* b) {
    auto* group = new QButtonGroup(parent);
    group->addButton(a);
    group->addButton(b);
    TabEntersOnChosen({a, b});
    // The caller keeps only the asset pair's group, because SelectAsset must lift its exclusivity.
    return group;
}

} // namespace

TfiPrnSettings::TfiPrnSettings(QWidget* parent)
    : QDialog(parent), rbA4(Named<QRadioButton>(this, "rbA4", QStringLiteral("Α4"))),
      rbA3(Named<QRadioButton>(this, "rbA3", QStringLiteral("Α3"))),
      rbOneSide(Named<QRadioButton>(this, "rbOneSide", QStringLiteral("Σε μία όψη μόνο"))),
      rbTwoSides(Named<QRadioButton>(this, "rbTwoSides", QStringLiteral("Σε διπλή όψη"))),
      cbDupVer(
          Named<QCheckBox>(this, "cbDupVer", QStringLiteral("Αντιστροφή Αναδιπλούμενης Όψης"))),
      rbSinimeno(Named<QRadioButton>(this, "rbSinimeno",
                                     QStringLiteral("Ως ανεξάρτητο φύλλο (συνημμένη κατάσταση)"))),
      rbTomos(Named<QRadioButton>(this, "rbTomos",
                                  QStringLiteral("Ως εσωτερικό φύλλο μέσα στη δήλωση"))),
      rbPrint(Named<QRadioButton>(this, "rbPrint", QStringLiteral("Στον εκτυπωτή"))),
      rbPdf(Named<QRadioButton>(this, "rbPdf", QStringLiteral("Σε αρχείο PDF για προεπισκόπηση"))),
      gbEnergitikoPrnType(Group(this, "gbEnergitikoPrnType",
                                QStringLiteral("Τρόπος εκτύπωσης πίνακα περιουσιακών στοιχείων"))),
      gbPrnType(Group(this, "gbPrnType", QStringLiteral("Μέθοδος εκτύπωσης"))),
      btPrint(Named<QPushButton>(this, "btPrint", QStringLiteral("Εκτύπωση"))),
      btExit(Named<QPushButton>(this, "btExit", QStringLiteral("Έξοδος"))) {
    setObjectName(QStringLiteral("fiPrnSettings"));
    setWindowTitle(QStringLiteral("Παράμετροι εκτύπωσης"));
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);

    QGroupBox* paper = Group(this, "GroupBox1", QStringLiteral("Μέγεθος χαρτιού"));
    AddOption(paper, rbA4, "paper_a4");
    AddOption(paper, rbA3, "paper_a3");
    QGroupBox* sides = Group(this, "GroupBox2", QStringLiteral("Τύπος εκτύπωσης"));
    AddOption(sides, rbOneSide, "side_one");
    AddOption(sides, rbTwoSides, "side_two");
    AddOption(sides, cbDupVer, "side_reverse");
    AddOption(gbEnergitikoPrnType, rbSinimeno, "asset_attached");
    AddOption(gbEnergitikoPrnType, rbTomos, "asset_inside");
    AddOption(gbPrnType, rbPrint, "dest_printer");
    AddOption(gbPrnType, rbPdf, "dest_pdf");

    // Each pair is exclusive; the asset pair may also have neither selected, which SelectAsset
    // sets with the exclusivity lifted for the moment.
    Exclusive(this, rbA4, rbA3);
    Exclusive(this, rbOneSide, rbTwoSides);
    Exclusive(this, rbPrint, rbPdf);
    assets_ = Exclusive(this, rbSinimeno, rbTomos);

    // The dialog starts on A4 and one side, with the reverse-back box hidden and unticked, PDF
    // chosen, and no asset mode with its group greyed. An untouched dialog therefore yields Paper
    // 1, TwoSides false, AssetPrintMode 0 and ToPdf true.
    rbA4->setChecked(true);
    rbOneSide->setChecked(true);
    // The option keeps its place while hidden, so the dialog does not jump when it comes.
    for (QWidget* w : {static_cast<QWidget*>(cbDupVer),
                       findChild<QWidget*>(QStringLiteral("cbDupVerPicture"))}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    ShowDupVer(false);
    rbPdf->setChecked(true);
    SelectAsset(false, false);
    SetAssetGroupLook(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btPrint);
    buttons->addWidget(btExit);
    btPrint->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(14, 14, 14, 14);
    layout->setSpacing(10);
    layout->addWidget(paper);
    layout->addWidget(sides);
    layout->addWidget(gbEnergitikoPrnType);
    layout->addWidget(gbPrnType);
    layout->addStretch(1);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog to its layout's size hint, so the dialog shrinks when
    // HideAssetGroup hides the asset group, while the hidden reverse-back row keeps its room.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(rbA3, &QRadioButton::clicked, this, &TfiPrnSettings::rbA3Click);
    connect(rbA4, &QRadioButton::clicked, this, &TfiPrnSettings::rbA4Click);
    connect(rbOneSide, &QRadioButton::clicked, this, &TfiPrnSettings::rbOneSideClick);
    connect(rbTwoSides, &QRadioButton::clicked, this, &TfiPrnSettings::rbTwoSidesClick);
    connect(rbSinimeno, &QRadioButton::clicked, this, [this] { SelectAsset(true, false); });
    connect(rbTomos, &QRadioButton::clicked, this, [this] { SelectAsset(false, true); });
    // Only Print ends the dialog with 1, the result that Ask accepts.
    connect(btPrint, &QPushButton::clicked, this, [this] { done(1); });
    DiscardsWindow(btExit, this);
}

void TfiPrnSettings::HideAssetGroup() {
    gbEnergitikoPrnType->hide();
}

void TfiPrnSettings::SetHasAssetTable(bool hasRows) {
    HasAssetTable = hasRows;
    // Without asset rows the group stays greyed with neither option chosen, as the constructor
    // left it, so the mode stays 0.
    if (hasRows) {
        SetAssetGroupLook(true);
        SelectAsset(true, false);
    }
}

PrintChoices TfiPrnSettings::Choices() const {
    PrintChoices c;
    // For example, A3 and two sides with the reverse box ticked, plus asset rows, give Paper 2,
    // TwoSides true, ReverseBack true and AssetPrintMode 1, because rbA3Click chose the separate
    // sheet and greyed the group.
    c.Paper = rbA3->isChecked() ? 2 : 1;
    c.TwoSides = rbTwoSides->isChecked();
    c.ReverseBack = cbDupVer->isChecked();
    c.AssetPrintMode = rbSinimeno->isChecked() ? 1 : rbTomos->isChecked() ? 2 : 0;
    c.ToPdf = rbPdf->isChecked();
    return c;
}

// On A3 a declaration's asset table always prints as a separate sheet.
void TfiPrnSettings::rbA3Click() {
    SetAssetGroupLook(false);
    // With asset rows the separate sheet is ticked; without them neither option is.
    SelectAsset(HasAssetTable, false);
}

void TfiPrnSettings::rbA4Click() {
    // Back on A4 the group is usable again only with asset rows, and the choice returns to the
    // separate sheet, which replaces an earlier choice of inside.
    SetAssetGroupLook(HasAssetTable);
    SelectAsset(HasAssetTable, false);
}

void TfiPrnSettings::rbOneSideClick() {
    ShowDupVer(false);
    // Unticking as well as hiding keeps a one-sided print from reporting a reversed back.
    cbDupVer->setChecked(false);
}

void TfiPrnSettings::rbTwoSidesClick() {
    ShowDupVer(true);
}

void TfiPrnSettings::ShowDupVer(bool on) {
    cbDupVer->setVisible(on);
    if (auto* picture = findChild<QLabel*>(QStringLiteral("cbDupVerPicture")))
        picture->setVisible(on);
}

void TfiPrnSettings::SetAssetGroupLook(bool normal) {
    QPalette look = palette();
    // Greyed means a light grey background and grey text. The disabled roles get the same text
    // colour, so the disabled captions and options take this grey rather than the style's own.
    look.setColor(QPalette::Window, normal ? Qt::white : QColor(240, 240, 240));
    const QColor text = normal ? QColor(Qt::black) : QColor(160, 160, 160);
    look.setColor(QPalette::WindowText, text);
    look.setColor(QPalette::Disabled, QPalette::WindowText, text);
    look.setColor(QPalette::Disabled, QPalette::ButtonText, text);
    look.setColor(QPalette::Disabled, QPalette::Text, text);
    gbEnergitikoPrnType->setPalette(look);
    // Disabling the group disables its two options, so they cannot be clicked while it is greyed.
    gbEnergitikoPrnType->setEnabled(normal);
}

void TfiPrnSettings::SelectAsset(bool sinimeno, bool tomos) {
    // An exclusive QButtonGroup does not let its checked button be unticked, so exclusivity is
    // lifted while both buttons are set. SelectAsset(false, false) thus leaves neither ticked,
    // which Choices reports as mode 0.
    assets_->setExclusive(false);
    rbSinimeno->setChecked(sinimeno);
    rbTomos->setChecked(tomos);
    assets_->setExclusive(true);
}

namespace {
std::optional<PrintChoices> Ask(TfiPrnSettings& dialog) {
    // Any result other than 1 means the user did not print, and no choices are returned.
    if (Prompts().Exec(dialog) != 1)
        return std::nullopt;
    return dialog.Choices();
}
} // namespace

std::optional<PrintChoices> AskSheetPrintSettings() {
    // The dialog is parented to the active window and destroyed on return. Its asset group is
    // hidden, so AssetPrintMode stays 0.
    TfiPrnSettings dialog(QApplication::activeWindow());
    dialog.HideAssetGroup();
    return Ask(dialog);
}

std::optional<PrintChoices> AskDeclarationPrintSettings(bool hasAssetRows) {
    TfiPrnSettings dialog(QApplication::activeWindow());
    // SetHasAssetTable runs before the dialog is shown, so the starting asset choice is already in
    // place.
    dialog.SetHasAssetTable(hasAssetRows);
    return Ask(dialog);
}
