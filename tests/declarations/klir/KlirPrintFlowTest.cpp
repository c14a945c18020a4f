#include "declarations/klir/KlirPrintFlow.h"
#include "common/PdfTools.h"
#include "declarations/assets/AssetPrintRunFixture.h"
#include "declarations/klir/KlirPagesFixture.h"
#include "platform/pages/PagePreview.h"

// The inheritance declaration's commands as its form calls them, over assets in the act's
// table: 19 lines a page-2 sheet with the total on the last, the pages and jobs on A4 one- and
// two-sided, the statement after the pages, A3, the PDF read back, the file held open, the
// statement button, the assessment note and the previews.

namespace {

constexpr qint32 kCode = 5;
const QString P1 = u"KLIR_1"_s, P2 = u"KLIR_2"_s, P3 = u"KLIR_3"_s, P4 = u"KLIR_4"_s;
const QString kStatement = u"Κληρονομιές Ενεργητικό"_s;
const QString kTotal = u"qlTotalEnergitiko"_s;
const QString kTotalText = u"250.000,00"_s; // the record's total of the assets

class KlirPrintFlow : public AssetPrintRunFixture {
protected:
    void AddAssets(int count, int lines) {
        QString error;
        for (qint32 aa = 100; aa >= 1; --aa)
            DeleteAsset(AssetKind::Inheritance, kCode, aa, &error);
        AssetPrintRunFixture::AddAssets(AssetKind::Inheritance, kCode, count, lines);
    }
    void Print() {
        printer.jobs.clear();
        KlirPrintClick(klir, kCode);
    }
    static QString PdfPath() { return ActPdf(u"Klironomia.Pdf"_s); }
    void Keep(const QString& name) const { KeepPdf(PdfPath(), name); }

    KlirRecord klir = FilledKlir();
};

// The serials a page 2 numbers, each checked to carry its asset's three values on its row.
QList<int> Serials(const DrawnPage& two) {
    QList<int> serials;
    for (int r = 1; r <= 19; ++r) {
        const int k = two.Text(u"qlEnerg%1_1"_s.arg(r)).toInt();
        SCOPED_TRACE(testing::Message() << "row " << r << " asset " << k);
        EXPECT_EQ(two.Text(u"qlEnerg%1_5"_s.arg(r)), k ? HundredsShown(10 * k) : QString());
        EXPECT_EQ(two.Text(u"qlEnerg%1_6"_s.arg(r)), k ? HundredsShown(11 * k) : QString());
        EXPECT_EQ(two.Text(u"qlEnerg%1_7"_s.arg(r)), k ? HundredsShown(12 * k) : QString());
        if (k)
            serials << k;
    }
    return serials;
}

QList<int> Upto(int from, int to) {
    QList<int> n;
    for (int k = from; k <= to; ++k)
        n << k;
    return n;
}

} // namespace

TEST_F(KlirPrintFlow, TwentyFiveLinesInsideOneSidedPrintTwoSheetsAndTheTotalOnTheLast) {
    AddAssets(5, 5);
    Settings(false, false, false, true);
    Range(1, 1); // inside the declaration every page prints, whatever the range
    Print();
    EXPECT_EQ(JobPageNames(printer), (QList<QStringList>{{P1}, {P2}, {P3}, {P2}, {P3}, {P4}}));
    EXPECT_EQ(JobDuplexes(printer), QList<Duplex>(6, Duplex::None));
    const QList<DrawnPage> pages = Pages();
    ASSERT_EQ(pages.size(), 6);
    EXPECT_EQ(printer.jobs[1].title, u"Κληρονομιές Σελ.2"_s);
    // Lines 1 to 19 (assets 1 to 4, the last line of 4 on the next sheet), then 20 to 25.
    EXPECT_EQ(Serials(pages[1]), (QList<int>{1, 2, 3, 4}));
    EXPECT_EQ(Serials(pages[3]), QList<int>{5});
    EXPECT_EQ(pages[1].Text(u"qlEnerg16_1"_s), u"4"_s);
    EXPECT_EQ(pages[1].Text(u"qlEnerg19_2"_s), u"ΓΡΑΜΜΗ4-4"_s);
    EXPECT_EQ(pages[3].Text(u"qlEnerg1_2"_s), u"ΓΡΑΜΜΗ5-4"_s);
    EXPECT_EQ(pages[3].Text(u"qlEnerg2_2"_s), u"ΑΚΙΝΗΤΟ5 ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(pages[3].Text(u"qlEnerg7_2"_s), QString());
    EXPECT_EQ(pages[1].Text(kTotal), QString());
    EXPECT_EQ(pages[3].Text(kTotal), kTotalText);
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(KlirPrintFlow, TwoSidedPairsFollowThePrintedPages) {
    const QString both = u"Εκτύπωση Εντύπων"_s;
    const Duplex L = Duplex::LongSide, S = Duplex::ShortSide;
    const struct {
        int count, lines;
        bool inside, reverse;
        int from, to;
        QList<QStringList> jobs;
        QList<Duplex> duplex;
    } cases[] = {
        {5, 5, true, false, 1, 4, {{P1, P2}, {P3, P2}, {P3, P4}}, {L, L, L}},
        {5, 5, true, true, 2, 3, {{P1, P2}, {P3, P2}, {P3, P4}}, {S, S, S}},
        {3, 1, false, false, 1, 4, {{P1, P2}, {P3, P4}}, {L, L}},
        {3, 1, false, false, 2, 3, {{P2}, {P3}}, {L, L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " assets " << c.from << "-" << c.to);
        AddAssets(c.count, c.lines);
        Settings(false, false, true, c.inside, c.reverse);
        Range(c.from, c.to);
        Print();
        EXPECT_EQ(JobPageNames(printer), c.jobs);
        EXPECT_EQ(JobDuplexes(printer), c.duplex);
        for (const PageJob& job : printer.jobs)
            EXPECT_EQ(job.title == both, job.pages.size() == 2);
        if (c.inside) {
            EXPECT_EQ(Serials(printer.jobs[1].pages[1]), QList<int>{5});
            EXPECT_EQ(printer.jobs[0].pages[1].Text(kTotal), QString());
            EXPECT_EQ(printer.jobs[1].pages[1].Text(kTotal), kTotalText);
        }
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// More assets than a sheet has rows cannot go one a row pointing to the statement: every line
// prints on the sheets, however many assets there are.
TEST_F(KlirPrintFlow, MoreAssetsThanRowsWithTheStatementChosenPrintEveryLineOnTheSheets) {
    const struct {
        int count;
        QList<QStringList> jobs;
        QList<QList<int>> sheets; // the serials of each page 2
    } cases[] = {
        {20, {{P1}, {P2}, {P3}, {P2}, {P3}, {P4}}, {Upto(1, 19), {20}}},
        {55,
         {{P1}, {P2}, {P3}, {P2}, {P3}, {P2}, {P3}, {P4}},
         {Upto(1, 19), Upto(20, 38), Upto(39, 55)}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " assets");
        AddAssets(c.count, 1);
        Settings(false, false); // the statement, as the dialog offers it for a long list
        Range(1, 4);
        Print();
        ASSERT_EQ(JobPageNames(printer), c.jobs);
        for (int s = 0; s < c.sheets.size(); ++s)
            EXPECT_EQ(Serials(printer.jobs[1 + 2 * s].pages[0]), c.sheets[s]) << "sheet " << s;
        EXPECT_EQ(printer.jobs.back().pages[0].name, P4) << "no statement";
    }
    EXPECT_EQ(printer.jobs[5].pages[0].Text(u"qlEnerg17_2"_s), u"ΑΚΙΝΗΤΟ55 ΔΙΑΜΕΡΙΣΜΑ"_s);
}

TEST_F(KlirPrintFlow, TheStatementFollowsTheFourPagesOfALongListOfFewAssets) {
    AddAssets(5, 5); // 25 lines
    const struct {
        bool a3;
        int from, to;
        QList<QStringList> declaration; // the jobs before the statement's
        bool statement;
    } cases[] = {
        {false, 1, 4, {{P1}, {P2}, {P3}, {P4}}, true},
        {false, 1, 3, {{P1}, {P2}, {P3}}, false},
        {true, 1, 2, {{P4 + u'+' + P1}, {P2 + u'+' + P3}}, true},
        {true, 2, 2, {{P2 + u'+' + P3}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "A3 " << c.a3 << " " << c.from << "-" << c.to);
        Settings(c.a3, false);
        Range(c.from, c.to);
        Print();
        ASSERT_EQ(printer.jobs.size(), c.declaration.size() + (c.statement ? 1 : 0));
        EXPECT_EQ(JobPageNames(printer).mid(0, c.declaration.size()), c.declaration);
        EXPECT_EQ(printer.jobs.back().title == kStatement, c.statement);
        // Page 2, alone or in its sheet, has a row per asset pointing to the statement, and
        // the total.
        const DrawnPage& two = printer.jobs[c.a3 ? c.declaration.size() - 1 : 1].pages[0];
        EXPECT_EQ(two.Text(u"qlEnerg1_2"_s),
                  u"1ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s);
        EXPECT_EQ(Serials(two), Upto(1, 5));
        EXPECT_EQ(two.Text(kTotal), kTotalText);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// A3 offers no choice: a long list of few assets goes to the statement, one of many prints its
// first sheet's lines.
TEST_F(KlirPrintFlow, AThreePrintsTheFirstNineteenLinesOnTheSheetOfPagesTwoAndThree) {
    AddAssets(25, 1);
    Settings(true, false, true);
    Range(1, 2);
    Print();
    ASSERT_EQ(JobPageNames(printer), (QList<QStringList>{{P4 + u'+' + P1, P2 + u'+' + P3}}));
    EXPECT_EQ(printer.jobs[0].duplex, Duplex::LongSide);
    const DrawnPage& sheet = printer.jobs[0].pages[1];
    EXPECT_EQ(sheet.paper, Paper::A3Landscape);
    EXPECT_EQ(Serials(sheet), Upto(1, 19));
    EXPECT_EQ(sheet.Text(u"qlEnerg19_2"_s), u"ΑΚΙΝΗΤΟ19 ΔΙΑΜΕΡΙΣΜΑ"_s);
    EXPECT_EQ(sheet.Text(kTotal), kTotalText);
}

TEST_F(KlirPrintFlow, ThePdfHoldsThePagesInOrderAndTheStatementAfterThem) {
    AddAssets(5, 5);
    // The PDF command: A4, a long list of few assets on the statement, appended.
    EXPECT_EQ(KlirPdfClick(klir, kCode), PdfPath());
    ASSERT_EQ(shell.opened.size(), 1);
    Keep(u"Klironomia-statement.pdf"_s);
    QStringList pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 5);
    EXPECT_FALSE(pages[0].contains(u"ΑΚΙΝΗΤΟ"_s));
    EXPECT_TRUE(pages[1].contains(u"5ο περιουσιακό στοιχείο"_s));
    EXPECT_TRUE(pages[1].contains(kTotalText));
    EXPECT_FALSE(pages[1].contains(u"ΓΡΑΜΜΗ"_s));
    EXPECT_TRUE(pages[4].contains(u"ΑΚΙΝΗΤΟ1 "_s) && pages[4].contains(u"ΓΡΑΜΜΗ5-5"_s));

    // From the settings, the lines inside: 1, 2, 3, 2', 3, 4.
    Settings(false, true, false, true);
    Print();
    Keep(u"Klironomia-inside.pdf"_s);
    pages = test::PdfPageTexts(PdfPath());
    ASSERT_EQ(pages.size(), 6);
    const struct {
        int page;
        QString has, lacks;
    } cases[] = {
        {1, u"ΓΡΑΜΜΗ4-4"_s, u"ΓΡΑΜΜΗ5-4"_s},
        {1, u"4.400,00"_s, kTotalText},
        {3, u"ΓΡΑΜΜΗ5-4"_s, u"ΓΡΑΜΜΗ4-4"_s},
        {3, kTotalText, u"4.400,00"_s},
        {2, u"ΣΤΟΙΧΕΙΑ ΚΛΗΡΟΝΟΜΩΝ (συνέχεια)"_s, u"ΑΚΙΝΗΤΟ"_s},
        {5, u"ΣΤΟΙΧΕΙΑ ΠΛΗΡΕΞΟΥΣΙΩΝ"_s, u"ΑΚΙΝΗΤΟ"_s},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(pages[c.page].contains(c.has)) << c.page << " " << c.has.toStdString();
        EXPECT_FALSE(pages[c.page].contains(c.lacks)) << c.page << " " << c.lacks.toStdString();
    }

    // A3 from the settings: the two sheets and the statement the sheet of page 2 points to.
    Settings(true, true);
    Print();
    Keep(u"Klironomia-A3.pdf"_s);
    EXPECT_EQ(test::PdfPageCount(PdfPath()), 3);
    EXPECT_TRUE(test::RunTool(u"pdfinfo"_s, {PdfPath()}).contains(u"(A3)"_s));
    EXPECT_EQ(shell.opened.size(), 3);
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(KlirPrintFlow, AFileHeldOpenIsToldAndLeftAsItWas) {
    AddAssets(5, 5);
    ExpectHeldPdfLeftAsItWas(
        u"Klironomia.Pdf"_s, [&] { return KlirPdfClick(klir, kCode); },
        u"Υπάρχει ανοιχτή δήλωση φόρου κληρονομιάς."_s);
    // A print to the printer afterwards goes as ever.
    Settings(false, false);
    Range(1, 4);
    Print();
    EXPECT_EQ(printer.jobs.size(), 5u);
}

TEST_F(KlirPrintFlow, TheStatementButtonPrintsEveryAssetWithTheDialogsCopies) {
    AddAssets(55, 1);
    prompts.OnDialog([](QDialog& d) {
        test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(2);
        return int(QDialog::Accepted);
    });
    KlirStatementClick(kCode);
    ASSERT_EQ(printer.jobs.size(), 1u);
    EXPECT_EQ(printer.jobs[0].title, kStatement);
    EXPECT_EQ(printer.jobs[0].copies, 2);
    QStringList texts;
    for (const DrawnPage& page : printer.jobs[0].pages)
        for (const DrawnText& label : page.labels)
            texts << label.text;
    EXPECT_TRUE(texts.contains(u"ΑΚΙΝΗΤΟ55 ΔΙΑΜΕΡΙΣΜΑ"_s));
    printer.failWith = u"Ο εκτυπωτής δεν απαντά."_s;
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    KlirStatementClick(kCode);
    EXPECT_EQ(prompts.texts(), QStringList{u"Η εκτύπωση απέτυχε.\n«Κληρονομιές Ενεργητικό»: "
                                           u"Ο εκτυπωτής δεν απαντά."_s});
}

TEST_F(KlirPrintFlow, TheNoteNamesTheChosenHeir) {
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    KlirNoteClick(klir, 2);
    ASSERT_EQ(printer.jobs.size(), 1u);
    const DrawnPage& note = printer.jobs[0].pages[0];
    EXPECT_EQ(note.Text(u"qrTitle"_s), u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς"_s);
    EXPECT_EQ(note.Text(u"qrDN1"_s), u"Η2-3"_s);
    EXPECT_EQ(note.Text(u"qrDN2"_s), u"Η2-4"_s);
    EXPECT_EQ(note.Text(u"qrDN3"_s), u"Η2-2"_s);
}

// The statement and the note, printed through the print dialog, become a file of the act named
// after them, holding the pages the printer gets, opened once written; a file held open elsewhere
// is told and left as it was.
TEST_F(KlirPrintFlow, TheStatementAndTheNoteGoToAPdfFileChosenInThePrintDialog) {
    AddAssets(55, 1);
    const QString statement = u"Κληρονομιές Ενεργητικό.Pdf"_s;
    const struct {
        QString name;
        std::function<void()> click;
    } cases[] = {
        {statement, [] { KlirStatementClick(kCode); }},
        {u"Εκκαθαριστικό σημείωμα Φόρου Κληρονομιάς.Pdf"_s, [&] { KlirNoteClick(klir, 2); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        printer.jobs.clear();
        shell.opened.clear();
        prompts.OnDialog([](QDialog& d) {
            test::Find<QComboBox>(&d, u"cbPrinter"_s)->setCurrentIndex(0);
            test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(1);
            return int(QDialog::Accepted);
        });
        c.click();
        ASSERT_EQ(printer.jobs.size(), 1u);
        const qsizetype printed = printer.jobs[0].pages.size();

        printer.jobs.clear();
        prompts.OnDialog([](QDialog& d) {
            test::Find<QSpinBox>(&d, u"edCopies"_s)->setValue(2); // a file holds one
            return AnswerPdfFile(d);
        });
        c.click();
        EXPECT_TRUE(printer.jobs.empty());
        const QString path = ActPdf(c.name);
        Keep(c.name);
        EXPECT_EQ(test::PdfPageCount(path), printed);
        ASSERT_EQ(shell.opened.size(), 1);
        EXPECT_EQ(shell.opened[0].toLocalFile(), path);
    }
    EXPECT_TRUE(prompts.texts().isEmpty());

    shell.opened.clear();
    const QString shown =
        ShownOfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + statement);
    ExpectHeldPdfLeftAsItWas(
        statement,
        [&] {
            prompts.OnDialog(AnswerPdfFile);
            KlirStatementClick(kCode);
            return QString();
        },
        u"Το αρχείο %1 είναι ανοιχτό σε άλλο πρόγραμμα. Κλείστε το εκεί και δώστε ξανά την "
        u"εντολή."_s.arg(shown));
    EXPECT_TRUE(printer.jobs.empty());
}

// A preview shows the page as the print first prints it, whatever the record's rows held.
TEST_F(KlirPrintFlow, ThePreviewOfPageTwoFillsTheRowsAsThePrintDoes) {
    const struct {
        int count, lines;
        QString row1;
        QString total;
    } cases[] = {
        {3, 1, u"ΑΚΙΝΗΤΟ1 ΔΙΑΜΕΡΙΣΜΑ"_s, kTotalText},
        {5, 5, u"1ο περιουσιακό στοιχείο ( ως συνημμένη κατάσταση ...)"_s, kTotalText},
        {25, 1, u"ΑΚΙΝΗΤΟ1 ΔΙΑΜΕΡΙΣΜΑ"_s, QString()}, // two sheets: the total on the second
    };
    klir.image.Set(At(KlirLayout::Energ(7), KlirEnergRow::Line), u"ΠΑΛΙΑ ΓΡΑΜΜΗ"_s);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " assets");
        AddAssets(c.count, c.lines);
        std::optional<PageJob> shown;
        prompts.OnDialog([&](QDialog& d) {
            shown = dynamic_cast<PagePreview&>(d).Job();
            return 0;
        });
        KlirPreview(klir, kCode, 2);
        ASSERT_TRUE(shown);
        ASSERT_EQ(shown->pages.size(), 1);
        const DrawnPage& two = shown->pages[0];
        EXPECT_EQ(two.name, P2);
        EXPECT_EQ(two.Text(u"qlEnerg1_2"_s), c.row1);
        EXPECT_EQ(two.Text(kTotal), c.total);
        EXPECT_NE(two.Text(u"qlEnerg7_2"_s), u"ΠΑΛΙΑ ΓΡΑΜΜΗ"_s);
        EXPECT_EQ(Serials(two), Upto(1, qMin(c.count, 19)));
    }
    for (int page : {1, 3, 4}) {
        std::optional<PageJob> shown;
        prompts.OnDialog([&](QDialog& d) {
            shown = dynamic_cast<PagePreview&>(d).Job();
            return 0;
        });
        KlirPreview(klir, kCode, page);
        ASSERT_TRUE(shown);
        EXPECT_EQ(shown->pages[0].name, u"KLIR_%1"_s.arg(page));
    }
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_TRUE(prompts.texts().isEmpty());
}

// Page 2 prints an amount of 15 places as shown. A row with a longer one stops the print, the
// PDF and the preview of page 2, naming it, and nothing is written; the statement prints it
// whole. 999.999.999,99, the largest, prints whole on page 2.
TEST_F(KlirPrintFlow, AnAmountPageTwoWouldCutStopsItsPrintsAndTheStatementPrintsIt) {
    AddAssets(2, 1);
    AssetRow big;
    big.InCode = kCode;
    big.Details = u"ΜΕΓΑΛΟ"_s;
    big.AgorAxia = 1234567890.12;
    big.TotalAxia = 999999999.99;
    QString error;
    ASSERT_TRUE(InsertAsset(AssetKind::Inheritance, &big, &error));
    const QString said =
        u"Το 3ο περιουσιακό στοιχείο έχει στο πεδίο «Αγοραία Αξία» το ποσό «1.234.567.890,12», "
        u"που δεν χωράει στη σελίδα 2 της δήλωσης: η σελίδα τυπώνει ποσά έως 999.999.999,99. "
        u"Διορθώστε το με τη «Μεταβολή»· ως τότε η δήλωση δεν τυπώνεται. Η «Εκτύπωση "
        u"κατάστασης» το τυπώνει ολόκληρο."_s;
    const struct {
        const char* what;
        std::function<void()> command;
    } commands[] = {
        {"print", [&] { Print(); }},
        {"PDF", [&] { EXPECT_EQ(KlirPdfClick(klir, kCode), QString()); }},
        {"preview", [&] { KlirPreview(klir, kCode, 2); }},
    };
    for (const auto& c : commands) {
        SCOPED_TRACE(c.what);
        const qsizetype told = prompts.texts().size();
        c.command();
        EXPECT_EQ(prompts.texts().mid(told), QStringList{said});
        EXPECT_TRUE(prompts.dialogsShown().isEmpty()) << "no settings, no preview";
    }
    EXPECT_TRUE(printer.jobs.empty());
    EXPECT_FALSE(QFileInfo::exists(PdfPath()));
    EXPECT_TRUE(shell.opened.isEmpty());

    const qsizetype told = prompts.texts().size();
    prompts.OnDialog([](QDialog&) { return int(QDialog::Accepted); });
    KlirStatementClick(kCode);
    ASSERT_EQ(printer.jobs.size(), 1u);
    QStringList texts;
    for (const DrawnPage& page : printer.jobs[0].pages)
        for (const DrawnText& label : page.labels)
            texts << label.text;
    EXPECT_TRUE(texts.contains(u"1.234.567.890,12"_s)) << texts.join(u'|').toStdString();

    // Mended to the largest amount the page holds, it prints whole.
    big.AgorAxia = 999999999.99;
    ASSERT_TRUE(ChangeAsset(AssetKind::Inheritance, big, &error));
    printer.jobs.clear();
    Settings(false, false);
    Range(1, 4);
    Print();
    ASSERT_EQ(JobPageNames(printer), (QList<QStringList>{{P1}, {P2}, {P3}, {P4}}));
    const DrawnPage& two = printer.jobs[1].pages[0];
    EXPECT_EQ(two.Text(u"qlEnerg3_1"_s), u"3"_s);
    EXPECT_EQ(two.Text(u"qlEnerg3_6"_s), u"999.999.999,99"_s);
    EXPECT_EQ(two.Text(u"qlEnerg3_7"_s), u"999.999.999,99"_s);
    EXPECT_EQ(prompts.texts().size(), told);
}
