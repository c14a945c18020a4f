#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "app/mainwindow/DockedFormFixture.h"
#include "app/mainwindow/MainLayout.h"
#include "declarations/frame/DeclTabs.h"
#include "platform/base/Fonts.h"

// The gift and the inheritance docked in the main window at the small screen's size, in the
// program's font: their
// general fields stand together in the group «Γενικά στοιχεία δήλωσης» on the first tab, each
// whole in sight and the kind box wide enough for its longest item.

using namespace Qt::StringLiterals;

namespace {

class GeneralGroup : public DockedFormFixture {
protected:
    GeneralGroup() : appFont_(QGuiApplication::font()) {
        InstallFontSubstitutions(); // the program's font and size
        // As the program places itself on a 1366 × 768 screen with a panel and a frame.
        window->resize(placed);
        Settle();
    }
    ~GeneralGroup() override { QGuiApplication::setFont(appFont_); }

    const QSize placed =
        FitToScreen(QSize(1264, 792), QRect(0, 0, 1366, 740), QMargins(4, 30, 4, 4)).size();
    QFont appFont_;
};

// The widget's rectangle in the form, and whether every widget it lies in holds it whole.
bool WhollyInside(const QWidget* w, const QWidget* form) {
    const QRect at(w->mapTo(form, QPoint()), w->size());
    for (const QWidget* outer = w->parentWidget(); outer; outer = outer->parentWidget()) {
        if (!QRect(outer->mapTo(form, QPoint()), outer->size()).contains(at))
            return false;
        if (outer == form)
            break;
    }
    return true;
}

TEST_F(GeneralGroup, TheGeneralFieldsOfAGiftAndAnInheritanceStandInTheirGroup) {
    const char* const fields[] = {"edEntypoDescr", "edForolDate", "edDOY", "imNDOY", "cbDilType"};
    for (const char* action : {"acDorees", "acKlir"}) {
        SCOPED_TRACE(action);
        WorkForm* form = Dock(action);
        ASSERT_NE(form, nullptr);
        ShowTabOf(Box("edEntypoDescr"));
        EXPECT_EQ(window->size(), placed) << "the first tab needs no taller window";
        QList<QGroupBox*> groups;
        for (QGroupBox* g : form->findChildren<QGroupBox*>()) {
            if (g->title() == QString::fromUtf16(kGeneralGroup))
                groups << g;
        }
        ASSERT_EQ(groups.size(), 1);
        QGroupBox* group = groups.front();
        EXPECT_TRUE(group->isVisible());
        EXPECT_TRUE(WhollyInside(group, window.get())) << "nothing of it cut at this size";
        for (const char* name : fields) {
            QWidget* w = Box(name);
            EXPECT_TRUE(group->isAncestorOf(w)) << name;
            EXPECT_TRUE(w->isVisible()) << name;
            EXPECT_TRUE(WhollyInside(w, window.get())) << name;
        }
        // The kind shows its longest item whole.
        auto* kind = Box<QComboBox>("cbDilType");
        QStyleOptionComboBox option;
        option.initFrom(kind);
        option.editable = false;
        const int room =
            kind->style()
                ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, kind)
                .width();
        for (int i = 0; i < kind->count(); ++i)
            EXPECT_LE(kind->fontMetrics().horizontalAdvance(kind->itemText(i)), room)
                << kind->itemText(i).toStdString();
        EXPECT_EQ(kind->itemText(2), u"Συμπληρωματική"_s);
    }
}

} // namespace
