#include <QGuiApplication>
#include <QLineEdit>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <algorithm>
#include <cmath>

#include "app/startup/AppFixture.h"
#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/Fonts.h"

// Every box of every docked sheet and declaration, on each of its tabs, shows its longest value
// whole, on a small laptop's screen, in the program's font.

using namespace Qt::StringLiterals;

namespace {

// A text or whole-number box needs to show no more of its capacity than this; the rest scrolls.
constexpr int kTextChars = 10;

// The widest text the box can hold, as its kind shows it: an amount its largest number that fits
// ("999.999.999,99"), a date a whole date, a text its capacity up to a sensible length. A box
// given no capacity holds a record's number text of 15 characters.
QString LongestValue(const QLineEdit* box) {
    const int capacity = box->maxLength() == 32767 ? 15 : box->maxLength();
    if (const auto* number = qobject_cast<const TEditReal*>(box)) {
        // Nines grouped by three with "." and the decimals after ",": as many as the capacity
        // and a double's 15 significant digits take.
        const int decimals = number->DecimalDigits();
        int digits = 1;
        const auto length = [decimals](int n) {
            return n + (n - 1) / 3 + (decimals ? decimals + 1 : 0);
        };
        while (digits + 1 + decimals <= 15 && length(digits + 1) <= capacity)
            ++digits;
        QString whole = QString(digits, u'9');
        for (int at = digits - 3; at > 0; at -= 3)
            whole.insert(at, u'.');
        return decimals ? whole + u',' + QString(decimals, u'9') : whole;
    }
    if (qobject_cast<const TMaskEditDate*>(box))
        return u"28/08/2028"_s;
    if (qobject_cast<const TEditInt*>(box) || qobject_cast<const TEditAFM*>(box))
        return QString(std::min(capacity, kTextChars), u'8');
    return QString(std::min(capacity, kTextChars), u'Ν');
}

// The width the box gives its text: inside its frame, its text margins and the two pixels a
// line edit keeps on each side, with room left for the cursor.
int TextRoom(const QLineEdit* box) {
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.rect = box->rect();
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box->style()->subElementRect(QStyle::SE_LineEditContents, &frame, box);
    const QMargins margins = box->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2 - 1;
}

// The part of the box the form shows: its rectangle cut by every widget it lies in (a scroll
// area's viewport).
QRect ShownRect(const QWidget* box, const QWidget* form) {
    QRect shown(box->mapTo(form, QPoint(0, 0)), box->size());
    for (const QWidget* w = box->parentWidget(); w && w != form; w = w->parentWidget())
        shown &= QRect(w->mapTo(form, QPoint(0, 0)), w->size());
    return shown;
}

class BoxWidths : public test::MainWindowTest {
protected:
    BoxWidths() : appFont_(QGuiApplication::font()) {
        InstallFontSubstitutions(); // the program's font and size
        OpenNewAct(u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s);
        SizeAsOnSmallScreen(false);
        Settle();
    }
    ~BoxWidths() override { QGuiApplication::setFont(appFont_); }

    // Each visible box narrower than its longest value, or lying over another, named with the
    // tab it is on.
    static void Measure(WorkForm* form, const QString& tab, QStringList& faults) {
        const auto add = [&faults](const QString& fault) {
            if (!faults.contains(fault))
                faults << fault;
        };
        QList<QLineEdit*> shown;
        for (QLineEdit* box : form->findChildren<QLineEdit*>()) {
            if (!box->isVisible() || box->objectName().isEmpty())
                continue;
            const QString longest = LongestValue(box);
            const int needs = box->fontMetrics().horizontalAdvance(longest);
            const int room = TextRoom(box);
            if (room < needs)
                add(u"%1 on %2: %3 px of %4 for \"%5\" (capacity %6)"_s.arg(
                    box->objectName(), tab, QString::number(room), QString::number(needs), longest,
                    QString::number(box->maxLength())));
            const QRect at = ShownRect(box, form);
            for (const QLineEdit* other : shown) {
                if (at.intersects(ShownRect(other, form)))
                    add(u"%1 on %2 lies over %3"_s.arg(box->objectName(), tab,
                                                       other->objectName()));
            }
            shown << box;
        }
    }

    QFont appFont_;
};

TEST_F(BoxWidths, EveryBoxOfEveryTabShowsItsLongestValue) {
    const QSize placed = window->size(); // the form fits it: its size stays
    for (const WorkFormKind& kind : WorkFormKinds()) {
        SCOPED_TRACE(kind.Action.toStdString());
        Trigger(kind.Action.toLatin1().constData());
        auto* form = qobject_cast<WorkForm*>(Core().DockedSheet.data());
        ASSERT_NE(form, nullptr);
        QStringList faults;
        for (QTabWidget* tabs : form->findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (!tabs->isTabVisible(i))
                    continue;
                BringForward(tabs->widget(i));
                Settle();
                Measure(form, tabs->tabText(i).remove(u'&'), faults);
                // Nor does a tab make the window taller than the screen.
                EXPECT_EQ(window->size(), placed) << tabs->tabText(i).toStdString();
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(u'\n').toStdString();
        form->SetModified(false);
        Trigger("acClose");
        FreeDeferred();
    }
}

} // namespace
