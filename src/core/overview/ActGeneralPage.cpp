/*
 * Shows and saves the open act's general data. The constructor places the boxes that
 * BuildActDataBoxes makes. Load fills them from Core().CurPraxi and ReadActNotes and keeps what
 * they show in saved_; Modified then compares the boxes with saved_ and checks the notes
 * document's modified flag. Load must come before Modified: until then saved_ is empty, and the
 * four texts Shown returns always differ from it. The save button and CloseQuery both reach Save
 * through btSaveGenikaClick, and Save writes through SaveActGeneral, refreshes the main host and
 * recalculates the sheets when the stored valuation date changed.
 */
#include "ActGeneralPage.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/acts/ActDataBoxes.h"
#include "core/common/Common.h"
#include "core/overview/ActGeneral.h"
#include "core/overview/ActNotes.h"
#include "core/overview/OverviewStyle.h"
#include "core/state/CoreState.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/MainHost.h"
#include "core/workforms/RecalcActSheets.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

// Lays out the page once: the creation date and id labels and the description box, then the dates,
// deed and notes groups from BuildActDataBoxes, and the save button at the bottom right.
ActGeneralPage::ActGeneralPage(QWidget* parent) : QWidget(parent) {
    setObjectName(u"tbEpiskopisi1"_s);
    StylePage(this);
    auto* content = new QWidget(this);
    // The form stays at most 780 pixels wide, however wide the page gets.
    content->setMaximumWidth(780);

    lbIlvaroCrDate = new QLabel(content);
    lbIlvaroCrDate->setObjectName(u"lbIlvaroCrDate"_s);
    StyleValue(lbIlvaroCrDate);
    lbIlvaroID = new QLabel(content);
    lbIlvaroID->setObjectName(u"lbIlvaroID"_s);
    StyleValue(lbIlvaroID);
    const ActDataBoxes boxes = BuildActDataBoxes(
        content, u"Ημερομηνία υπολογισμού Αξιών (για την παλαιότητα κλπ)"_s, u"mmIlvaroDetails"_s);
    edPraxiDescr = boxes.edPraxiDescr;
    edAxiesCalcDate = boxes.edAxiesCalcDate;
    cbAxiesToDate = boxes.cbAxiesToDate;
    edSymbNo = boxes.edSymbNo;
    edSymbDate = boxes.edSymbDate;
    mmIlvaroDetails = boxes.notesMemo;
    // Says when the notes file is only shown: too long to show whole, or unreadable.
    auto* notesKept = new QLabel(boxes.notes);
    notesKept->setObjectName(u"lbNotesKept"_s);
    notesKept->setTextFormat(Qt::PlainText);
    notesKept->setWordWrap(true);
    notesKept->hide();
    // The label goes at the top of the notes group only when that group's layout is a box layout.
    if (auto* notesLayout = qobject_cast<QBoxLayout*>(boxes.notes->layout()))
        notesLayout->insertWidget(0, notesKept);
    for (QWidget* box : {static_cast<QWidget*>(edAxiesCalcDate), static_cast<QWidget*>(edSymbNo),
                         static_cast<QWidget*>(edSymbDate)})
        box->setFixedWidth(110);
    auto* head = new QFormLayout;
    head->setLabelAlignment(Qt::AlignRight);
    head->addRow(u"Ημερομηνία Δημιουργίας :"_s, lbIlvaroCrDate);
    head->addRow(u"Κωδικός Πράξης :"_s, lbIlvaroID);
    head->addRow(u"Περιγραφή Αναζήτησης :"_s, edPraxiDescr);

    btSaveGenika = new QPushButton(u"Αποθήκευση / Ενημέρωση των Γενικών στοιχείων"_s, content);
    btSaveGenika->setObjectName(u"btSaveGenika"_s);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btSaveGenika);

    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    column->addLayout(head);
    column->addWidget(boxes.dates);
    column->addWidget(boxes.deed);
    column->addWidget(boxes.notes, 1);
    column->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 16, 20, 16);
    layout->addWidget(content, 1);
    layout->addStretch(0);
    connect(btSaveGenika, &QPushButton::clicked, this, &ActGeneralPage::btSaveGenikaClick);
}

void ActGeneralPage::Load() {
    const TPraxiRec& act = Core().CurPraxi;
    lbIlvaroCrDate->setText(SwapDate(act.CrDate()));
    lbIlvaroID->setText(act.IlvaroID());
    edPraxiDescr->setText(act.Descr());
    cbAxiesToDate->setChecked(act.AxiesToDate());
    edAxiesCalcDate->SetDate(act.AxiesCalcDate());
    edSymbNo->SetValue(act.SymbNo());
    edSymbDate->SetDate(act.SymbDate());
    const ActNotes notes = ReadActNotes(act.IlvaroID());
    mmIlvaroDetails->setPlainText(notes.Text);
    // Saved from its start, a longer file would lose the rest, and saved over an unreadable
    // one, all of it: such a file is shown, not edited.
    mmIlvaroDetails->setReadOnly(notes.Kept());
    // Cleared after the text is set, so that the loaded notes count as unchanged for Modified and
    // Save.
    mmIlvaroDetails->document()->setModified(false);
    // The snapshot is taken after every box is filled; taken earlier, Modified would report the
    // loaded values as changes.
    saved_ = Shown();
    keptNotes_ = notes.Kept() ? QDir::toNativeSeparators(notes.Path) : QString();
    // Found by the object name the constructor gives it, so the two names must stay the same.
    auto* notesKept = findChild<QLabel*>(u"lbNotesKept"_s);
    notesKept->setVisible(notes.Kept());
    // A cut file's message wins over an unread one; the limit shows as kMaxNotesBytes / 1024, that
    // is 256 KB.
    notesKept->setText(notes.Cut ? u"Το αρχείο %1 είναι μεγαλύτερο από %2 KB: εμφανίζεται μόνο η "
                                   u"αρχή του και δεν αλλάζει από εδώ."_s.arg(keptNotes_)
                                       .arg(kMaxNotesBytes / 1024)
                       : notes.Unread
                           ? u"Το αρχείο %1 δεν διαβάστηκε: οι σημειώσεις του δεν εμφανίζονται "
                             u"και δεν αλλάζουν από εδώ."_s.arg(keptNotes_)
                           : QString());
}

QStringList ActGeneralPage::Shown() const {
    // A date as the date it reads, or as typed when it reads none: one that does not exist is a
    // change too, that the close question must not pass over.
    const auto date = [](const TMaskEditDate* box) {
        const QString read = box->ShownDateText();
        return read.isEmpty() ? box->displayText() : read;
    };
    // The four texts keep a fixed order (description, valuation date, deed number, deed date), so
    // the list compares item by item with saved_.
    return {edPraxiDescr->text(), date(edAxiesCalcDate), edSymbNo->text(), date(edSymbDate)};
}

bool ActGeneralPage::Modified() const {
    // True when the notes document was edited since it was loaded or last saved, or when any of
    // the four box texts differs from saved_.
    return mmIlvaroDetails->document()->isModified() || Shown() != saved_;
}

bool ActGeneralPage::CloseQuery() {
    if (!Modified())
        return true;
    return SaveBeforeDiscard(u"Να γίνει αποθήκευση των αλλαγών στα γενικά στοιχεία της πράξης "
                             u"πριν το κλείσιμο;"_s,
                             [this] { return btSaveGenikaClick(); });
}

bool ActGeneralPage::btSaveGenikaClick() {
    // Starts false, so a run that RunFinished stops before the lambda reports nothing saved.
    bool saved = false;
    RunFinished(this, [this, &saved] { saved = Save(); });
    return saved;
}

bool ActGeneralPage::Save() {
    // An invalid date stops the save before any value is gathered; an empty valuation date is
    // refused separately below.
    if (!CheckDates(this))
        return false;
    ActGeneral values;
    values.AxiesCalcDate = edAxiesCalcDate->ShownDateText();
    if (values.AxiesCalcDate.isEmpty()) {
        ShowMessage(u"Η ημερομηνία υπολογισμού αξιών δεν μπορεί να είναι κενή."_s);
        return false;
    }
    values.Descr = edPraxiDescr->text();
    values.AxiesToDate = cbAxiesToDate->isChecked();
    values.SymbNo = edSymbNo->Value;
    values.SymbDate = edSymbDate->ShownDateText();
    values.Notes = mmIlvaroDetails->toPlainText();
    // Notes go to the file only when they are editable here (keptNotes_ empty) and were changed,
    // so a shown-only file is never written from this page.
    values.NotesEdited = keptNotes_.isEmpty() && mmIlvaroDetails->document()->isModified();

    ActGeneralSave saved;
    // On failure saved_ keeps its old snapshot, so Modified still reports the change and the close
    // question asks again.
    if (!SaveActGeneral(values, &saved)) {
        ShowMessage(u"Πρόβλημα με την αποθήκευση των στοιχείων"_s + u'\n' + saved.Error,
                    PromptKind::Error);
        return false;
    }
    saved_ = Shown();
    // Notes kept beside the file are the act's: nothing is left for another save to do.
    if (saved.NotesWritten || saved.NotesPending)
        mmIlvaroDetails->document()->setModified(false);
    if (!saved.NotesWritten)
        ShowMessage(saved.NotesError, saved.NotesPending ? PromptKind::Warning : PromptKind::Error);
    IMainHost* host = MainHost();
    // The host may be absent; the title and valuation date it shows are refreshed only when it is
    // there.
    if (host) {
        host->ShowActTitle();
        host->ShowCalcDate();
    }
    // The sheets were last valued at the date the act held until now.
    if (values.AxiesCalcDate != saved.StoredCalcDate) {
        RecalcActSheets(this);
        if (host)
            host->SetSxolia(QString());
        Q_EMIT SheetsRecalculated();
    }
    // The success message comes only when the notes file was written; when the notes were only
    // shown, it adds the kept file's path.
    if (saved.NotesWritten)
        ShowMessage(
            u"Η αποθήκευση των γενικών στοιχείων της πράξης ολοκληρώθηκε με επιτυχία."_s +
            (keptNotes_.isEmpty()
                 ? QString()
                 : u"\nΟι σημειώσεις της πράξης (αρχείο %1) έμειναν όπως ήταν."_s.arg(keptNotes_)));
    // True when the notes were written or wait as pending, so the close question then lets the
    // page go; false when SaveActGeneral succeeded but the notes were neither.
    return saved.NotesWritten || saved.NotesPending;
}
