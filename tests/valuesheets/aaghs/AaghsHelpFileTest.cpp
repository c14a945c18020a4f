#include <QFile>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "core/widgets/HelpTexts.h"

using namespace Qt::StringLiterals;

// The land sheet shows one section of its help file per calculation page: each is there, with
// its title first and some text, and ends where the next begins.
TEST(AaghsHelpFile, HoldsASectionForEachCalculationPage) {
    QFile source(test::SourceDir() + u"/data/refdata/PARAM/LhAAGHS.TXT"_s);
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(u'\n');
    const char* const titles[] = {"Συνολική αντικειμενική αξία", "Βασική αξία",
                                  "Οικοπεδική αξία κτισμάτων",
                                  "Αξία δυνατότητας περαιτέρω αξιοποίησης"};
    for (int n = 1; n <= 4; ++n) {
        const QString key = u"[S] %1."_s.arg(n);
        const QStringList section = HelpSection(lines, key);
        ASSERT_GT(section.size(), 2) << key.toStdString();
        EXPECT_TRUE(section.first().startsWith(QString::fromUtf8(titles[n - 1])))
            << key.toStdString();
        for (const QString& line : section)
            EXPECT_FALSE(line.contains(u"[S]"_s)) << key.toStdString();
    }
}
