#pragma once

#include <QFile>
#include <QFileInfo>
#include <functional>

#include "common/HeldFile.h"

#include "core/acts/ActFixture.h"
#include "core/acts/Praxi.h"
#include "declarations/assets/AssetTable.h"
#include "platform/base/Paths.h"
#include "platform/pages/PrintDialog.h"
#include "valuesheets/pages/PrintAnswers.h"

// An amount of hundreds as the pages show it, 77 as "7.700,00": asset k's values written by
// AssetPrintRunFixture::AddAssets are 10 x k, 11 x k and 12 x k hundreds.
inline QString HundredsShown(int hundreds) {
    return QString::number(hundreds / 10) + u'.' + QString::number(hundreds % 10) + u"00,00"_s;
}

// An act for the print runs of the declarations that list assets: the printer is a recording
// sink, the settings and page-range dialogs are answered, assets are written straight into the
// act's table.
class AssetPrintRunFixture : public ActFixture {
protected:
    AssetPrintRunFixture() { SetPrintOutput(&printer); }
    ~AssetPrintRunFixture() override { SetPrintOutput(nullptr); }

    // Assets 1 to count of the declaration, each text `lines` lines long; asset k worth 1.000 x k
    // objective, 1.100 x k declared or market and 1.200 x k in all.
    void AddAssets(AssetKind kind, qint32 inCode, int count, int lines) {
        for (int k = 1; k <= count; ++k) {
            AssetRow row;
            row.InCode = inCode;
            row.Eidos = RealEstateMark();
            row.Kategory = 1 + k % 21;
            row.AntAxia = 1000.0 * k;
            row.DilAxia = 1100.0 * k;
            row.AgorAxia = 1100.0 * k;
            row.TotalAxia = 1200.0 * k;
            QStringList text{u"ΑΚΙΝΗΤΟ%1 ΔΙΑΜΕΡΙΣΜΑ"_s.arg(k)};
            for (int l = 2; l <= lines; ++l)
                text << u"ΓΡΑΜΜΗ%1-%2"_s.arg(l).arg(k);
            row.Details = text.join(u'\n');
            QString error;
            ASSERT_TRUE(InsertAsset(kind, &row, &error)) << error.toStdString();
        }
    }
    // The settings answered; "inside" picks the lines inside the declaration over the statement.
    void Settings(bool a3, bool toPdf, bool twoSided = false, bool inside = false,
                  bool reverse = false) {
        prompts.OnDialog([=](QDialog& d) {
            AnswerPrintSettings(d, a3, toPdf, twoSided);
            if (inside)
                test::Click(&d, u"rbTomos"_s);
            if (reverse)
                test::Click(&d, u"cbDupVer"_s);
            return 1;
        });
    }
    void Range(int from, int to) {
        prompts.OnDialog([=](QDialog& d) { return AnswerPageRange(d, from, to); });
    }
    // The act's PDF of that name.
    static QString ActPdf(const QString& name) {
        return OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + name);
    }
    // ILVARO_PAGES_OUT keeps a PDF under a name of its own, for looking it over.
    static void KeepPdf(const QString& pdf, const QString& name) {
        if (const QString kept = qEnvironmentVariable("ILVARO_PAGES_OUT"); !kept.isEmpty()) {
            QFile::remove(kept + u'/' + name);
            QFile::copy(pdf, kept + u'/' + name);
        }
    }
    // The PDF command run while another program holds the act's PDF of that name: the message,
    // nothing returned, the file as it was and nothing opened.
    void ExpectHeldPdfLeftAsItWas(const QString& name, const std::function<QString()>& pdfClick,
                                  const QString& message) {
        const QString path =
            OfficePathForWrite(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + name);
        qint64 before = 0;
        {
            const test::HeldFile holder(path);
            ASSERT_TRUE(holder.held());
            before = QFileInfo(path).size();
            EXPECT_EQ(pdfClick(), QString());
        }
        EXPECT_EQ(prompts.texts(), QStringList{message});
        EXPECT_EQ(QFileInfo(path).size(), before);
        EXPECT_TRUE(shell.opened.isEmpty());
    }
    // Every page of the printer's jobs, in order.
    QList<DrawnPage> Pages() const {
        QList<DrawnPage> pages;
        for (const PageJob& job : printer.jobs)
            pages << job.pages;
        return pages;
    }

    RecordingSink printer;
    test::RecordingShell shell;
};
