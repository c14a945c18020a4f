#include <QFile>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/HelpTexts.h"
#include "valuesheets/frame/FyaaFrame.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa5/FYAA5Lines.h"

// ΦΥΑΑ 5's box table against the check every sheet's table passes, what a reload fills, and
// the help sections its labels open.

namespace {

using namespace Qt::StringLiterals;

TEST(Fyaa5Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa5Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// A reload fills the 17 check boxes and these typed or kept boxes; the calculation rebuilds the
// rest, and edSE1 is not kept at all.
TEST(Fyaa5Lines, AReloadFillsTheInputsOnly) {
    QStringList loaded;
    int checks = 0;
    for (const SheetBox& box : Fyaa5Sheet::Boxes()) {
        if (box.kind == BoxKind::Check)
            ++checks;
        else if (box.load)
            loaded << QString::fromLatin1(box.name);
        if (qstrcmp(box.name, "edSE1") == 0) {
            EXPECT_FALSE(box.field.IsSet());
        }
    }
    EXPECT_EQ(checks, 17);
    loaded.sort();
    EXPECT_EQ(loaded, (QStringList{u"ed505"_s, u"ed509"_s, u"edAdeiaDate"_s, u"edPalaiotita"_s}));
}

// Every help label opens a section of the help file we ship, numbered in order down the tabs.
TEST(Fyaa5Lines, EveryHelpLabelOpensItsSection) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    int n = 0;
    for (const SheetBox& box : Fyaa5Sheet::Boxes()) {
        if (box.kind != BoxKind::Help)
            continue;
        const QString key = FyaaHelpKey(5, QString::fromUtf16(box.caption));
        EXPECT_EQ(key, u"[S] 5.%1."_s.arg(++n));
        const QStringList section = HelpSection(lines, key);
        ASSERT_FALSE(section.isEmpty()) << key.toStdString();
        EXPECT_FALSE(section.first().trimmed().isEmpty()) << key.toStdString() << ": a title first";
    }
    EXPECT_EQ(n, 9);
}

} // namespace
