#include <QMimeData>

#include "app/mainwindow/CommandsFixture.h"
#include "app/mainwindow/RefusedValueFixture.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"

// A text dropped into a form's box while the keyboard is in another box has not been judged:
// the form's save, print and PDF judge it first, as leaving the box would, and a refused text
// stops each with the box's own message and the keyboard in it; nothing is saved or printed.
// Every form is walked, in each the first box of every kind it has, ΦΥΑΑ 1's floor among them.

using namespace Qt::StringLiterals;

namespace {

using namespace boxcommands;

const char* const kForms[] = {"acFyaa1", "acFyaa2", "acFyaa3", "acFyaa4", "acFyaa5",  "acAAGHS",
                              "acK1",    "acK2",    "acK3",    "acK4",    "acK5",     "acK6",
                              "acK7",    "acK8",    "acK9",    "acFMA",   "acDorees", "acKlir"};

// A number with its decimals set apart from an amount in the plain real box.
enum class BoxSort { Number, Amount, Whole, Date };

std::optional<BoxSort> SortOf(const QWidget* box) {
    if (qobject_cast<const TMaskEditDate*>(box))
        return BoxSort::Date;
    if (qobject_cast<const TEditInt*>(box))
        return BoxSort::Whole;
    if (qobject_cast<const TEditFloat*>(box))
        return BoxSort::Number;
    if (qobject_cast<const TEditReal*>(box))
        return BoxSort::Amount;
    return std::nullopt;
}

// The first box of each sort a clerk can type into, and the floor.
QList<KVEditBase*> WalkedBoxes(QWidget* form) {
    QList<KVEditBase*> boxes;
    QList<BoxSort> sorts;
    for (KVEditBase* box : form->findChildren<KVEditBase*>()) {
        const std::optional<BoxSort> sort = SortOf(box);
        if (!sort || !refusedwalk::Typable(box, form))
            continue;
        if (!sorts.contains(*sort) || box->objectName() == u"edOrofos"_s) {
            sorts << *sort;
            boxes << box;
        }
    }
    return boxes;
}

QString RefusedText(const QWidget* box) {
    return SortOf(box) == BoxSort::Date ? u"31022020"_s : u"2-0"_s;
}

// The box whose value a valid drop is walked with: the first that is no date, else the date.
KVEditBase* ValueBox(const QList<KVEditBase*>& boxes) {
    const auto number = std::find_if(boxes.begin(), boxes.end(),
                                     [](const QWidget* b) { return SortOf(b) != BoxSort::Date; });
    return number != boxes.end() ? *number : boxes.value(0);
}

QString ValidText(const QWidget* box) {
    switch (*SortOf(box)) {
    case BoxSort::Date:
        return u"01022020"_s;
    case BoxSort::Whole:
        return u"20"_s;
    default:
        return u"20,5555555"_s;
    }
}

// What the box shows once the valid text is left.
QString ShownOnceLeft(const QWidget* box, const QString& valid) {
    switch (*SortOf(box)) {
    case BoxSort::Date:
        return u"01/02/2020"_s;
    case BoxSort::Whole:
        return valid;
    default:
        return static_cast<const TEditReal*>(box)->Shown(20.5555555);
    }
}

// The first row that a save wrote or changed; -1 when none.
qsizetype ChangedRow(const QList<QByteArray>& before, const QList<QByteArray>& after) {
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (i >= before.size() || after[i] != before[i])
            return i;
    }
    return -1;
}

class DroppedIntoForms : public CommandsFromTheBox {
protected:
    // The text dropped into the box with the keyboard beside it; false when it cannot be.
    static bool DropInto(QLineEdit* box, const QString& text, QStringList& faults,
                         const QString& where) {
        ShowTabOf(box);
        QWidget* keyboard = refusedwalk::KeyboardBeside(Docked(), box);
        if (!keyboard) {
            faults << where + u"no other box to keep the keyboard"_s;
            return false;
        }
        keyboard->setFocus(Qt::MouseFocusReason);
        Settle();
        box->setText(QString());
        QMimeData data;
        data.setText(text);
        if (!test::Drop(box, data))
            faults << where + u"the drop was not taken"_s;
        Settle();
        if (QApplication::focusWidget() != keyboard)
            faults << where + u"the drop moved the keyboard"_s;
        QLineEdit shown; // as the box shows the text typed
        shown.setInputMask(box->inputMask());
        shown.setText(text);
        if (box->text() != shown.text() || !Unjudged(box))
            faults << where + u"dropped, it shows «%1», %2"_s.arg(
                                  box->text(), Unjudged(box) ? u"unjudged"_s : u"judged"_s);
        return true;
    }

    void Give(Command c) {
        if (c == Command::Pdf)
            Trigger("acExportPDF");
        else
            Press(c == Command::Save ? Qt::Key_S : Qt::Key_P, Qt::ControlModifier);
        Settle();
    }
};

TEST_F(DroppedIntoForms, ADroppedRefusedTextStopsTheSavePrintAndPdfOfEveryForm) {
    QStringList faults;
    int tries = 0;
    for (const char* action : kForms) {
        WorkForm* form = Dock(action);
        ASSERT_NE(form, nullptr) << action;
        FreeDeferred();
        Settle();
        GoesOn clerk;
        TypeInto({"edEntypoDescr", "ΔΟΚΙΜΗ"});
        const QList<KVEditBase*> boxes = WalkedBoxes(form);
        if (qstrcmp(action, "acFyaa1") == 0 &&
            std::none_of(boxes.begin(), boxes.end(),
                         [](const QWidget* b) { return b->objectName() == u"edOrofos"_s; }))
            faults << u"acFyaa1: the floor is not walked"_s;
        for (KVEditBase* box : boxes) {
            for (const Command c : {Command::Save, Command::Print, Command::Pdf}) {
                ++tries;
                const QString where =
                    u"%1 %2, «%3» dropped, %4: "_s.arg(QLatin1String(action), box->objectName(),
                                                       RefusedText(box), QLatin1String(NameOf(c)));
                if (!DropInto(box, RefusedText(box), faults, where))
                    break;
                clerk.said.clear();
                printer_.jobs.clear();
                const QList<QByteArray> rows = SavedRows();
                test::RecordingShell shell;
                Give(c);
                if (clerk.said.size() != 1)
                    faults << where + u"said «%1»"_s.arg(clerk.said.join(u" | "_s));
                if (QApplication::focusWidget() != box)
                    faults << where + u"the keyboard is not in the box"_s;
                if (SavedRows() != rows)
                    faults << where + u"a row was saved"_s;
                if (!printer_.jobs.empty() || !shell.opened.isEmpty())
                    faults << where + u"printed or wrote"_s;
                if (Docked() != form) {
                    faults << where + u"the form closed"_s;
                    break;
                }
                box->setText(QString()); // mended, for the next try
                Settle();
            }
        }
        // A valid text dropped goes through the save judged, as leaving the box would: the row
        // saved is the row that typing it and leaving the box saves, with what the form computes
        // from it, and the box's value is in that row. A number is dropped with more decimals
        // than its box keeps, so that a save that read it unjudged would keep it unrounded; a
        // date box is walked only where the form has no other, as its mask shapes what it takes.
        KVEditBase* box = ValueBox(boxes);
        if (!box) {
            faults << QLatin1String(action) + u": no box walked"_s;
            continue;
        }
        const QString where = QLatin1String(action) + u" "_s + box->objectName() + u": "_s;
        const QString valid = ValidText(box);
        if (!DropInto(box, valid, faults, where))
            continue;
        clerk.said.clear();
        const QList<QByteArray> unsaved = SavedRows();
        Give(Command::Save);
        const QList<QByteArray> dropped = SavedRows();
        const qsizetype row = ChangedRow(unsaved, dropped);
        if (row < 0) {
            faults << where + u"a valid drop, then Ctrl+S: nothing saved"_s;
            continue;
        }
        if (!clerk.said.isEmpty())
            faults << where +
                          u"a valid drop, then Ctrl+S, said «%1»"_s.arg(clerk.said.join(u" | "_s));
        if (const QString shown = box->text(); shown != ShownOnceLeft(box, valid))
            faults << where + u"a valid drop shows «%1» once saved"_s.arg(shown);
        TypeInto({box->objectName().toUtf8().constData(), valid.toUtf8().constData()});
        Press(Qt::Key_Tab);
        Give(Command::Save);
        const QByteArray typed = SavedRows().value(row);
        if (dropped.value(row) != typed)
            faults << where + u"the row saved from the drop is not the row saved when it is "
                              u"typed and left"_s;
        TypeInto({box->objectName().toUtf8().constData(), ""});
        Press(Qt::Key_Delete);
        Press(Qt::Key_Tab);
        Give(Command::Save);
        if (SavedRows().value(row) == typed)
            faults << where + u"the value is not in the saved row"_s;
        form->SetModified(false);
    }
    EXPECT_GE(tries, 18 * 3);
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults in " << tries << " tries:\n"
                                  << faults.join(u'\n').toStdString();
}

} // namespace
