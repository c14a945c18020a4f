#pragma once

#include <QAction>
#include <QTabWidget>
#include <QTableWidget>
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "buildingsheets/frame/KapaFrame.h"
#include "common/PdfTools.h"
#include "core/acts/Praxi.h"
#include "core/records/KapaLayout.h"
#include "platform/base/Paths.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/list/FYAAList.h"
#include "valuesheets/list/SavedSheets.h"

// A worked example typed into a new sheet: boxes typed and left, check boxes ("cb…") clicked, in
// order; then what boxes show, and which of the watched check boxes are ticked (joined).
struct KapaExample {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed, shown;
    const char* ticked;
};

// Building sheets of one kind (Form) on the sheet fixture's act (valuation date 2018/12/31),
// built as the main window builds them: the record emptied, then the form, unchanged.
template <class Form> class KapaFixture : public SheetFixture<Form> {
    using Base = SheetFixture<Form>;

protected:
    std::unique_ptr<Form> NewKapa() {
        Core().CurKapa.Clear();
        auto form = std::make_unique<Form>();
        form->SetModified(false);
        return form;
    }
    // Reopened as the list reopens a saved sheet: load, key, compute, unchanged.
    std::unique_ptr<Form> Reopened(int aa) {
        auto form = std::make_unique<Form>();
        form->RecordToForm();
        test::Find<TEditInt>(form.get(), u"edKCode"_s)->SetValue(aa);
        form->Calculate();
        form->SetModified(false);
        return form;
    }

    // Saved through its miSave; gives the row's key.
    static int Save(QWidget* form) {
        test::Find<QAction>(form, u"miSave"_s)->trigger();
        return test::Find<TEditInt>(form, u"edKCode"_s)->Value;
    }
    // Saved, then loaded as the list loads the row it shows: the preview's lines.
    static SheetPreview Previewed(QWidget* form, int kind) {
        const int aa = Save(form);
        EXPECT_TRUE(LoadSavedSheet(kind, aa));
        return PreviewOf(kind);
    }
    static std::vector<SavedSheetRow> SavedRows() {
        std::vector<SavedSheetRow> rows;
        QString error;
        EXPECT_TRUE(ReadSavedSheets(SheetFamily::Kapa, &rows, &error)) << error.toStdString();
        return rows;
    }

    // Boxes typed and left, check boxes ("cb…") clicked, in order.
    static void Enter(QWidget* form, std::span<const std::pair<const char*, const char*>> typed) {
        for (const auto& [box, text] : typed) {
            const QString name = QString::fromLatin1(box);
            if (name.startsWith(u"cb"_s))
                Base::Tick(form, name);
            else
                Base::Type(form, name, QString::fromUtf8(text));
        }
    }
    // Each example on a new sheet of its own.
    void ExpectExamples(std::span<const KapaExample> examples,
                        const std::vector<const char*>& watched) {
        for (const KapaExample& c : examples) {
            SCOPED_TRACE(c.what);
            auto form = NewKapa();
            Enter(form.get(), c.typed);
            for (const auto& [box, text] : c.shown)
                EXPECT_EQ(Base::Shown(form.get(), QString::fromLatin1(box)),
                          QString::fromUtf8(text))
                    << box;
            EXPECT_EQ(Ticked(form.get(), watched), QString::fromLatin1(c.ticked));
        }
    }

    // The main tabs' object names, and their captions.
    static std::pair<QStringList, QStringList> TabNames(QWidget* form) {
        auto* tabs = Base::template Box<QTabWidget>(form, u"PageControl1"_s);
        QStringList names, captions;
        for (int i = 0; i < tabs->count(); ++i) {
            names << tabs->widget(i)->objectName();
            captions << tabs->tabText(i);
        }
        return {names, captions};
    }

    // The act's recalculation at another date, from the saved record and through the reopened
    // window: both write the same bytes.
    template <class Sheet>
    static void ExpectRecalculatedAlike(Form& form, const QByteArray& saved, const QString& date) {
        Core().CurPraxi.SetAxiesCalcDate(date);
        KapaRecord fromRecord;
        fromRecord.image = RecordImage(KapaLayout::Size);
        fromRecord.image.Set(BytesField{0, KapaLayout::Size}, saved);
        EXPECT_EQ(RecalcKapaRecord<Sheet>(fromRecord, date), QString());
        form.Calculate();
        form.FormToRecord();
        EXPECT_EQ(fromRecord.image.bytes(), Core().CurKapa.image.bytes());
    }

    // The sheet exported from its window into the act's PRINTS folder, opened after: its pages'
    // texts.
    static QStringList ExportedPdf(QWidget* form, const QString& file) {
        test::RecordingShell shell;
        test::Find<QAction>(form, u"miPDF"_s)->trigger();
        const QString path =
            OfficePath(ActFolder(Core().CurPraxi.IlvaroID()) + u"PRINTS\\"_s + file);
        EXPECT_EQ(shell.opened.size(), 1);
        EXPECT_EQ(shell.opened.value(0).toLocalFile(), path);
        return test::PdfPageTexts(path);
    }

    // The act's first saved building sheet exported from the act's Κ list, without a window:
    // its PDF's pages' texts.
    static QStringList ListExportedPdf() {
        test::RecordingShell shell;
        TfiFYAAList list(SheetFamily::Kapa, SavedRows());
        test::Find<QTableWidget>(&list, u"sgEntypa"_s)->selectRow(0);
        test::Click(&list, u"imPDF"_s);
        EXPECT_EQ(shell.opened.size(), 1);
        return test::PdfPageTexts(shell.opened.value(0).toLocalFile());
    }

    // The names of the boxes ticked among those given, joined; empty for none.
    static QString Ticked(QWidget* form, const std::vector<const char*>& boxes) {
        QString ticked;
        for (const char* box : boxes) {
            if (Base::template Box<QCheckBox>(form, QString::fromLatin1(box))->isChecked())
                ticked += QString::fromLatin1(box);
        }
        return ticked;
    }

    // A sheet with the auction's size table: its size bands (the last the auction's own), the
    // upper five of them above 500 m², its area box and its size factor's box.
    struct AuctionBands {
        std::vector<const char*> bands;
        std::array<const char*, 5> upper;
        const char* area;
        const char* factor;
    };
    // The upper bands show the auction's captions and its last band, or their own captions
    // without it.
    static void ExpectAuctionCaptions(QWidget* form, const AuctionBands& sheet, bool auction) {
        SCOPED_TRACE(auction ? "auction's captions" : "own captions");
        const auto box = [form](const char* name) {
            return Base::template Box<QCheckBox>(form, QString::fromLatin1(name));
        };
        EXPECT_EQ(box(sheet.upper[0])->accessibleName(),
                  auction ? u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,90"_s
                          : u"πάνω από 500 τ.μ. και μέχρι 1000 τ.μ. τότε : 0,95"_s);
        EXPECT_EQ(box(sheet.upper[3])->accessibleName(),
                  auction ? u"πάνω από 2000 τ.μ. και μέχρι 3000 τ.μ. τότε : 0,60"_s
                          : u"πάνω από 2000 τ.μ. τότε : 0,80"_s);
        EXPECT_EQ(box(sheet.upper[4])->isHidden(), !auction);
        if (!auction) {
            EXPECT_FALSE(box(sheet.upper[4])->isChecked());
        }
    }
    // Areas typed in turn, the option ticked or not: the captions, the band and its factor.
    struct BandCase {
        const char16_t* area;
        bool auction;
        const char16_t* band;
        const char16_t* factor;
    };
    static void ExpectBandsAsTyped(QWidget* form, const AuctionBands& sheet,
                                   std::initializer_list<BandCase> cases) {
        for (const BandCase& c : cases) {
            SCOPED_TRACE(testing::Message() << QString::fromUtf16(c.area).toStdString() << " m², "
                                            << (c.auction ? "auction" : "no auction"));
            Base::Type(form, QString::fromLatin1(sheet.area), QString::fromUtf16(c.area));
            if (Base::template Box<QCheckBox>(form, u"cbPleist"_s)->isChecked() != c.auction)
                Base::Tick(form, u"cbPleist"_s);
            ExpectAuctionCaptions(form, sheet, c.auction);
            EXPECT_EQ(Ticked(form, sheet.bands), QString::fromUtf16(c.band));
            EXPECT_EQ(Base::Shown(form, QString::fromLatin1(sheet.factor)),
                      QString::fromUtf16(c.factor));
        }
    }
};
