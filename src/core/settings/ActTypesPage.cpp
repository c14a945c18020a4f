/*
 * A settings page that lists every act type, sorted the Greek way, next to seven check boxes for
 * its flags. Choosing a row loads the flags through FindActType. Save writes the boxes back, New
 * adds a type through a dialog, and Delete removes only the user's types. Each box carries a Tag
 * from 1 to 7 and is filtered by the page. When a box gains focus, its help is shown in mmHelp,
 * which grows to fit the text.
 */
#include "ActTypesPage.h"

#include <QCheckBox>
#include <QCollator>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "core/common/SearchText.h"
#include "core/settings/ActTypes.h"
#include "core/settings/NewPraxiFutures.h"
#include "platform/base/TextCut.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// Shown by Save and Delete when no row of the list is current.
const QString kNothingChosen = u"Δεν έχετε επιλέξει πράξη / υπόθεση."_s;

// The object name, the caption and the help sentence of one flag box, in flag order.
struct FlagBox {
    const char16_t* name;
    const char16_t* caption;
    const char16_t* help;
};

// clang-format off
const FlagBox kFlagBoxes[7] = {
    {u"cbSynallassomenoi", u"Συναλλασσόμενοι",
     u"συμμετέχουν και συναλλασσόμενοι. πχ Αγοραστές, πωλητές, κληρονόμοι κλπ. Ειδικά αυτή την "
     u"επιλογή δεν μπορείτε να την απενεργοποιήσετε διότι δεν υπάρχει πράξη χωρίς "
     u"συναλλασσόμενους."},
    {u"cbEggrafa", u"Έγγραφα",
     u"έχετε τη δυνατότητα να φτιάξετε κάποιο κύριο έγγραφο πχ Συμβόλαιο, σύμφωνο, πληρεξούσιο "
     u"κλπ. Ειδικά αυτή την επιλογή δεν μπορείτε να την απενεργοποιήσετε διότι δεν υπάρχει "
     u"πράξη χωρίς κύριο έγγραφο."},
    {u"cbAntikeimenikes", u"Αντικειμενικές αξίες ακινήτων",
     u"έχετε τη δυνατότητα να φτιάξετε φύλλα υπολογισμού Αντικειμενικής Αξίας όλων των τύπων ή "
     u"θα δηλώσετε την εμπορική αξία ενός ακινήτου."},
    {u"cbEntypaForologias", u"Έντυπα φορολογίας",
     u"έχετε τη δυνατότητα να φτιάξετε φορολογίας όλων των τύπων πχ. μεταβίβασης κληρονομιάς "
     u"κλπ."},
    {u"cbKinitesAxies", u"Κινητές Αξίες",
     u"έχετε τη δυνατότητα να δηλώσετε κινητές αξίες πχ. Μετρητά, Μετοχές κλπ."},
    {u"cbDikaiologitika", u"Δικαιολογητικά έγγραφα",
     u"έχετε τη δυνατότητα να αρχειοθετήσετε βοηθητικά έγγραφα ή δικαιολογητικά πχ. "
     u"πιστοποιητικά, υπεύθυνες δηλώσεις κλπ."},
    {u"cbFPA", u"Φ.Π.Α.", u"Το ποσό των δικαιωμάτων υπόκειται σε Φ.Π.Α."},
};
// clang-format on

const QString kHelpFirstLine = u"Επιλέγοντας αυτό το χαρακτηριστικό σημαίνει ότι σε κάθε πράξη "
                               u"αυτού του τύπου που δημιουργείτε, "_s;

// With autoDefault off, the button is not made the default button that Enter presses when the page
// sits inside a dialog.
QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
}

} // namespace

ActTypesPage::ActTypesPage(QWidget* parent) : QWidget(parent) {
    auto* types = new QGroupBox(u"Πράξεις / Υποθέσεις"_s, this);
    lbPraxeis = new QListWidget(types);
    lbPraxeis->setObjectName(u"lbPraxeis"_s);
    auto* typesLayout = new QVBoxLayout(types);
    typesLayout->addWidget(lbPraxeis);

    auto* features = new QGroupBox(u"Χαρακτηριστικά / Περιεχόμενα"_s, this);
    auto* featuresLayout = new QVBoxLayout(features);
    for (int n = 0; n < 7; ++n) {
        QCheckBox* box = new QCheckBox(QString::fromUtf16(kFlagBoxes[n].caption), features);
        box->setObjectName(QString::fromUtf16(kFlagBoxes[n].name));
        // Counts from 1. eventFilter reads it to choose the help text.
        box->setProperty("Tag", n + 1);
        box->installEventFilter(this);
        // toggled also fires when lbPraxeisClick calls setChecked, so FlagClicked runs on loaded
        // values as well as on clicks.
        connect(box, &QCheckBox::toggled, this,
                [this, n](bool checked) { FlagClicked(n + 1, checked); });
        featuresLayout->addWidget(box);
        Flags[n] = box;
    }
    mmHelp = new QPlainTextEdit(features);
    mmHelp->setObjectName(u"mmHelp"_s);
    mmHelp->setReadOnly(true);
    mmHelp->setFocusPolicy(Qt::NoFocus);
    mmHelp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A first height of five lines plus 12 pixels. ShowHelp sets it again for each text.
    mmHelp->setFixedHeight(mmHelp->fontMetrics().lineSpacing() * 5 + 12);
    // Stays hidden until a box first gets focus.
    mmHelp->hide();
    featuresLayout->addWidget(mmHelp);
    featuresLayout->addStretch(1);

    btSavePraxi = Button(u"btSavePraxi"_s, u"Αποθήκευση"_s, this);
    btNewPraxi = Button(u"btNewPraxi"_s, u"Νέα Πράξη / Υπόθεση"_s, this);
    btDeletePraxi = Button(u"btDeletePraxi"_s, u"Διαγραφή Πράξης / Υπόθεσης"_s, this);
    connect(btSavePraxi, &QPushButton::clicked, this, &ActTypesPage::btSavePraxiClick);
    connect(btNewPraxi, &QPushButton::clicked, this, &ActTypesPage::btNewPraxiClick);
    connect(btDeletePraxi, &QPushButton::clicked, this, &ActTypesPage::btDeletePraxiClick);
    // Also fires while FillPraxiTypes clears and refills the list. lbPraxeisClick returns early
    // when there is no current item.
    connect(lbPraxeis, &QListWidget::currentRowChanged, this, &ActTypesPage::lbPraxeisClick);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btNewPraxi);
    buttons->addWidget(btDeletePraxi);
    buttons->addStretch(1);
    buttons->addWidget(btSavePraxi);
    auto* columns = new QHBoxLayout;
    columns->addWidget(types, 2);
    columns->addWidget(features, 3);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addLayout(buttons);
}

// A box outside 1 to 7 gives an empty string.
QString ActTypesPage::HelpLine(int box) {
    return box >= 1 && box <= 7 ? QString::fromUtf16(kFlagBoxes[box - 1].help) : QString();
}

void ActTypesPage::FillPraxiTypes() {
    QString error;
    // A table that cannot be read is reported, but the names read from the other table are still
    // listed.
    QStringList names = ReadActTypeNames(&error);
    if (!error.isEmpty())
        ShowMessage(error, PromptKind::Error);
    const QCollator order = GreekCollator();
    // Names the collator ranks equal keep the order ReadActTypeNames gave them, built-in table
    // first.
    std::stable_sort(names.begin(), names.end(),
                     [&order](const QString& a, const QString& b) { return order(a, b); });
    lbPraxeis->clear();
    lbPraxeis->addItems(names);
}

bool ActTypesPage::Selected(QString* name) const {
    const QListWidgetItem* item = lbPraxeis->currentItem();
    // No current row leaves name untouched.
    if (!item)
        return false;
    *name = item->text();
    return true;
}

void ActTypesPage::Select(const QString& name) {
    // Exact match only; with duplicates the first item is selected.
    const QList<QListWidgetItem*> found = lbPraxeis->findItems(name, Qt::MatchExactly);
    if (!found.isEmpty())
        lbPraxeis->setCurrentItem(found.first());
}

void ActTypesPage::lbPraxeisClick() {
    QString name;
    if (!Selected(&name))
        return;
    // An unknown type leaves the boxes showing the previous type's flags.
    const std::optional<ActType> type = FindActType(name);
    if (!type)
        return;
    // A stored row with flag 1 or 2 unset still shows ticked, because FlagClicked ticks it again.
    // It is saved that way only when Save is pressed.
    for (int n = 0; n < 7; ++n)
        Flags[n]->setChecked(type->Flags[n]);
}

// Every act has parties and a main document: those two boxes stay ticked.
void ActTypesPage::FlagClicked(int box, bool checked) {
    // Re-ticking fires toggled again with true, which ends here without doing anything.
    if (!checked && box <= 2)
        Flags[box - 1]->setChecked(true);
}

void ActTypesPage::btSavePraxiClick() {
    QString name;
    if (!Selected(&name)) {
        ShowMessage(kNothingChosen);
        return;
    }
    // Boxes 1 and 2 are always ticked, so the saved flags always set the first two.
    ActTypeFlags flags{};
    for (int n = 0; n < 7; ++n)
        flags[n] = Flags[n]->isChecked();
    QString error;
    if (!SaveActTypeFlags(name, flags, &error))
        ShowMessage(error, PromptKind::Error);
}

void ActTypesPage::btNewPraxiClick() {
    TfiNewPraxiFutures dialog(this);
    // Only a result of 1 goes on to add a type.
    if (Prompts().Exec(dialog) != 1)
        return;
    const QString name = dialog.Descr();
    // A type that may be deleted later is the user's own; one that may not, a built-in one.
    const ActTypeTable table = dialog.AllowDelete() ? ActTypeTable::Custom : ActTypeTable::Builtin;
    QString error;
    // Exists is not reported. The list is refilled either way.
    if (AddActType(name, table, &error) == AddActTypeResult::Failed)
        ShowMessage(error, PromptKind::Error);
    FillPraxiTypes();
    // The stored name is cut to 30 characters, so the cut name is the one that can be found in the
    // list.
    Select(CutToLength(name, ActTypeDescrSize));
}

void ActTypesPage::btDeletePraxiClick() {
    QString name;
    if (!Selected(&name)) {
        ShowMessage(kNothingChosen);
        return;
    }
    // A row with an empty name is ignored without a message.
    if (name.isEmpty())
        return;
    if (!IsCustomActType(name)) {
        ShowMessage(u"Οι ρυθμίσεις της πράξης που έχετε επιλέξει δεν μπορούν να διαγραφούν"_s);
        return;
    }
    // The question defaults to No.
    if (!AskYesNoDefaultNo(u"Να διαγραφούν οι ρυθμίσεις της πράξης "_s + name + u';'))
        return;
    QString error;
    // The list is refilled after the attempt whether or not it succeeded.
    if (!DeleteCustomActType(name, &error))
        ShowMessage(error, PromptKind::Error);
    FillPraxiTypes();
}

void ActTypesPage::ShowHelp(const QString& text) {
    mmHelp->setPlainText(text);
    mmHelp->show();
    // Lays the page out again now that the box is shown, so the viewport width measured below is
    // the real one.
    if (QLayout* layout = mmHelp->parentWidget()->layout())
        layout->activate();
    // As tall as its text wrapped at the box's width: the help never needs a scroll bar.
    const int margin = int(mmHelp->document()->documentMargin());
    // The wrap width is the viewport less the document margins, never below 100 pixels.
    const int width = std::max(mmHelp->viewport()->width() - 2 * margin, 100);
    const int textHeight = mmHelp->fontMetrics()
                               .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text)
                               .height();
    // The box is never shorter than five lines.
    const int lines = mmHelp->fontMetrics().lineSpacing() * 5;
    // For example, text 60 pixels tall, a line spacing of 16 (80 for five lines), a margin of 4
    // and a frame of 1 give 80 + 8 + 2 + 4 = 94.
    mmHelp->setFixedHeight(std::max(textHeight, lines) + 2 * margin + 2 * mmHelp->frameWidth() + 4);
}

bool ActTypesPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Widgets without a Tag give 0 and are ignored.
        const int box = watched->property("Tag").toInt();
        if (box >= 1 && box <= 7) {
            // The shared first line, a line break, then the box's own sentence.
            ShowHelp(kHelpFirstLine + u'\n' + HelpLine(box));
        }
    }
    // Never consumes the event, so the box still takes focus normally.
    return QWidget::eventFilter(watched, event);
}
