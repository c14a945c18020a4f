#include <QFile>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/HelpTexts.h"

using namespace Qt::StringLiterals;

// Every help label of the premises, plot and storage room sheets opens a section of the help file
// we ship.
TEST(FyaaHelpFile, HoldsEverySectionTheSheetsName) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhFYAA.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    QStringList keys;
    for (int n = 1; n <= 15; ++n) {
        if (n != 3) // the premises sheet has no label for 3
            keys << u"[S] 2.%1."_s.arg(n);
    }
    keys << u"[S] 2.6β."_s << u"[S] 3.6."_s;
    for (int n = 8; n <= 11; ++n)
        keys << u"[S] 3.%1."_s.arg(n);
    for (int n = 1; n <= 7; ++n)
        keys << u"[S] 4.%1."_s.arg(n);
    for (const QString& key : keys) {
        const QStringList section = HelpSection(lines, key);
        ASSERT_FALSE(section.isEmpty()) << key.toStdString();
        EXPECT_FALSE(section.first().trimmed().isEmpty()) << key.toStdString() << ": a title first";
    }
}
