#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>

#include "app/mainwindow/DockedFormFixture.h"

// The land sheet docked in the main window, its keys on the calculation pages: with Ctrl alone
// held, Left and PgUp show the previous person's tab and Right and PgDn the next, from every
// control of those pages, the boxes typed in included; F3 there does nothing, while on the
// party, header and location boxes it opens the land-zone list.

using namespace Qt::StringLiterals;

namespace {

class LandPageKeys : public DockedFormFixture {
protected:
    LandPageKeys() {
        EXPECT_NE(Dock("acAAGHS"), nullptr);
        pages = Box<QTabWidget>("PageControl");
        persons = Box<QTabWidget>("PageControl2");
        buildings = Box<QTabWidget>("pgKtismata");
    }

    // Each control that takes the focus on the page, with every tab within it shown in turn
    // (the buildings' tabs): the page's tab shown with it.
    std::vector<std::pair<QWidget*, int>> ControlsOf(int page) {
        pages->setCurrentIndex(page);
        Settle();
        std::vector<std::pair<QWidget*, int>> controls;
        const bool inner = pages->widget(page)->isAncestorOf(buildings);
        for (int b = 0; b < (inner ? buildings->count() : 1); ++b) {
            if (inner) {
                buildings->setCurrentIndex(b);
                Settle();
            }
            QWidget* shown = pages->widget(page);
            for (QWidget* w : QList<QWidget*>{shown} + shown->findChildren<QWidget*>()) {
                if (w->focusPolicy() != Qt::NoFocus && w->isVisible() && w->isEnabled() &&
                    !w->focusProxy())
                    controls.emplace_back(w, b);
            }
        }
        return controls;
    }
    // The control has the keyboard, its page (and building) shown.
    void FocusOn(QWidget* w, int page, int building) {
        pages->setCurrentIndex(page);
        buildings->setCurrentIndex(building);
        w->setFocus(Qt::OtherFocusReason);
        Settle();
    }

    QTabWidget* pages = nullptr;
    QTabWidget* persons = nullptr;
    QTabWidget* buildings = nullptr;
};

TEST_F(LandPageKeys, CtrlTurnsThePersonFromEveryControlOfTheCalculationPages) {
    const struct {
        int key;
        Qt::KeyboardModifiers held;
        int from, to;
    } moves[] = {
        {Qt::Key_Right, Qt::ControlModifier, 0, 1},
        {Qt::Key_PageDown, Qt::ControlModifier, 1, 2},
        {Qt::Key_Right, Qt::ControlModifier, 2, 2}, // the last person stays
        {Qt::Key_Left, Qt::ControlModifier, 2, 1},
        {Qt::Key_PageUp, Qt::ControlModifier, 1, 0},
        {Qt::Key_Left, Qt::ControlModifier, 0, 0},                      // the first stays
        {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 0, 0}, // Ctrl not alone
    };
    int seen = 0;
    QStringList typed;
    for (int page = 2; page < pages->count(); ++page) {
        for (const auto& [w, building] : ControlsOf(page)) {
            ++seen;
            // A box typed in, holding words for Ctrl's moves.
            auto* box = qobject_cast<QLineEdit*>(w);
            if (box && box->isReadOnly())
                box = nullptr;
            if (box) {
                typed << w->objectName();
                box->setText(u"12,50 30"_s);
            }
            for (const auto& m : moves) {
                SCOPED_TRACE(testing::Message()
                             << "page " << page << " " << w->objectName().toStdString() << " "
                             << w->metaObject()->className() << " key " << std::hex << m.key
                             << " held " << m.held.toInt() << " from " << m.from);
                FocusOn(w, page, building);
                ASSERT_EQ(QApplication::focusWidget(), w);
                persons->setCurrentIndex(m.from);
                if (box)
                    box->setCursorPosition(5);
                QTest::keyClick(w, Qt::Key(m.key), m.held);
                Settle();
                EXPECT_EQ(persons->currentIndex(), m.to);
                EXPECT_EQ(pages->currentIndex(), page);
                if (m.held != Qt::ControlModifier)
                    continue; // the plain key's own work
                EXPECT_EQ(buildings->currentIndex(), building);
                EXPECT_EQ(QApplication::focusWidget(), w);
                if (box) {
                    EXPECT_EQ(box->cursorPosition(), 5) << "no word move";
                }
            }
        }
    }
    EXPECT_GT(seen, 100);
    for (const char* name : {"ed201", "ed202", "ed301", "ed302", "edK2302", "ed401", "ed405II"})
        EXPECT_TRUE(typed.contains(QLatin1String(name))) << name;
}

// PgDn from the description through every page and round to it, then PgUp round back: each
// page puts the keyboard on its first control («Αγροτεμάχιο» on «Βρες τη Γεωγραφική θέση», the
// plot page on its buildings' tab bar), never on the bar of the pages themselves.
TEST_F(LandPageKeys, PagingPutsTheKeyboardOnEachPagesFirstControl) {
    const auto name = [this] {
        const QWidget* w = QApplication::focusWidget();
        return w == pages->tabBar()       ? u"the pages' bar"_s
               : w == buildings->tabBar() ? u"the buildings' bar"_s
               : w                        ? w->objectName()
                                          : QString();
    };
    FocusOn(Box("edEntypoDescr"), 0, 0);
    QStringList down, up;
    for (int i = 0; i < pages->count(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        Settle();
        down << name();
    }
    for (int i = 0; i < pages->count(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
        Settle();
        up.prepend(name());
    }
    const QStringList firsts = {u"btGetDimo"_s,          u"edBA"_s,  u"ed201"_s,
                                u"the buildings' bar"_s, u"ed401"_s, u"edEntypoDescr"_s};
    EXPECT_EQ(down, firsts);
    EXPECT_EQ(up, QStringList(firsts.mid(firsts.size() - 1) + firsts.mid(0, firsts.size() - 1)));
}

TEST_F(LandPageKeys, F3PicksThePlaceFromThePartyHeaderAndLocationBoxesOnly) {
    int opened = 0;
    const auto answer = [this, &opened] {
        prompts.OnDialog([&opened](QDialog& d) {
            ++opened;
            EXPECT_EQ(d.objectName(), u"fiDimoiList_G"_s);
            return int(QDialog::Rejected);
        });
    };
    // The calculation pages: nothing opens, nothing is asked.
    for (int page = 2; page < pages->count(); ++page) {
        for (const auto& [w, building] : ControlsOf(page)) {
            FocusOn(w, page, building);
            QTest::keyClick(w, Qt::Key_F3);
            Settle();
        }
    }
    EXPECT_EQ(prompts.dialogsShown(), QStringList());
    EXPECT_EQ(prompts.texts(), QStringList());

    // The boxes of the persons' and the location's tabs: the list, each time.
    QStringList boxes;
    for (int page = 0; page < 2; ++page) {
        for (const auto& [w, building] : ControlsOf(page)) {
            if (!qobject_cast<QLineEdit*>(w))
                continue;
            SCOPED_TRACE(w->objectName().toStdString());
            boxes << w->objectName();
            answer();
            FocusOn(w, page, building);
            QTest::keyClick(w, Qt::Key_F3);
            Settle();
            EXPECT_EQ(opened, boxes.size());
        }
    }
    for (const char* name : {"edEntypoDescr", "edDOY", "edEtos", "edPososto1", "edNomarxia",
                             "edDimos", "edAdress", "edThesi", "edDimDiam"})
        EXPECT_TRUE(boxes.contains(QLatin1String(name))) << name;
}

} // namespace
