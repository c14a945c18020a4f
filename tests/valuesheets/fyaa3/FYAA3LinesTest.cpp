#include <QFile>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/HelpTexts.h"
#include "valuesheets/frame/FyaaFrame.h"
#include "valuesheets/frame/FyaaTableCheck.h"
#include "valuesheets/fyaa3/FYAA3Lines.h"

// ΦΥΑΑ 3's box table against the check every sheet's table passes: names, fields and the
// calculation's bindings; and its help labels against the help file we ship.

namespace {

using namespace Qt::StringLiterals;

TEST(Fyaa3Lines, PassTheSheetTableCheck) {
    const QStringList problems = CheckFyaaTable<Fyaa3Sheet>();
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST(Fyaa3Lines, EveryHelpLabelOpensASectionOfTheHelpFile) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    QStringList keys;
    for (const SheetBox& box : Fyaa3Sheet::Boxes()) {
        if (box.kind == BoxKind::Help)
            keys << FyaaHelpKey(3, QString::fromUtf16(box.caption));
    }
    EXPECT_EQ(keys, (QStringList{u"[S] 3.6."_s, u"[S] 3.8."_s, u"[S] 3.8."_s, u"[S] 3.9."_s,
                                 u"[S] 3.10."_s, u"[S] 3.11."_s}));
    for (const QString& key : keys)
        EXPECT_FALSE(HelpSection(lines, key).isEmpty()) << key.toStdString();
}

} // namespace
