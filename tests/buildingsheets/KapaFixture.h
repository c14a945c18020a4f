#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QAction>

#include "buildingsheets/frame/KapaFrame.h"
#include "core/records/KapaLayout.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/list/SavedSheets.h"

// A worked example typed into a new sheet: boxes typed and left, check boxes ("cb…") clicked, in
// order; then what boxes show, and which of the watched check boxes are ticked.
struct KapaExample {
    const char* what;
    std::vector<std::pair<const char*, const char*>> typed, shown;
    QStringList ticked;
};

// Building sheets of one kind (Form) on the sheet fixture's act (valuation date 2018/12/31),
// built as the main window builds them: the record emptied, then the form, unchanged.
template <class Form> class KapaFixture : public SheetFixture<Form> {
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

    // Boxes typed and left, check boxes ("cb…") clicked, in order.
    static void Enter(QWidget* form, std::span<const std::pair<const char*, const char*>> typed) {
        for (const auto& [box, text] : typed) {
            const QString name = QString::fromLatin1(box);
            if (name.startsWith(u"cb"_s))
                SheetFixture<Form>::Tick(form, name);
            else
                SheetFixture<Form>::Type(form, name, QString::fromUtf8(text));
        }
    }
    // Each example on a new sheet of its own.
    void ExpectExamples(std::span<const KapaExample> examples, const QStringList& watched) {
        for (const KapaExample& c : examples) {
            SCOPED_TRACE(c.what);
            auto form = NewKapa();
            Enter(form.get(), c.typed);
            for (const auto& [box, text] : c.shown)
                EXPECT_EQ(this->Shown(form.get(), QString::fromLatin1(box)),
                          QString::fromUtf8(text))
                    << box;
            EXPECT_EQ(Ticked(form.get(), watched), c.ticked);
        }
    }
    static QStringList Ticked(QWidget* form, const QStringList& names) {
        QStringList ticked;
        for (const QString& name : names) {
            if (test::Find<QCheckBox>(form, name)->isChecked())
                ticked << name;
        }
        return ticked;
    }
    // The main tabs' object names and captions, in order.
    static std::pair<QStringList, QStringList> TabsOf(QWidget* form) {
        auto* tabs = test::Find<QTabWidget>(form, u"PageControl1"_s);
        QStringList names, captions;
        for (int i = 0; i < tabs->count(); ++i) {
            names << tabs->widget(i)->objectName();
            captions << tabs->tabText(i);
        }
        return {names, captions};
    }

    // Saved through its miSave; gives the row's key.
    static int Save(QWidget* form) {
        test::Find<QAction>(form, u"miSave"_s)->trigger();
        return test::Find<TEditInt>(form, u"edKCode"_s)->Value;
    }
    // The act's recalculation at another date, from the saved bytes and through the window
    // (opened on them), writes the same bytes.
    template <class Sheet>
    static void ExpectRecalculatedAlike(Form* form, const QByteArray& saved, const QString& date) {
        Core().CurPraxi.SetAxiesCalcDate(date);
        KapaRecord fromRecord;
        fromRecord.image.Set(BytesField{0, KapaLayout::Size}, saved);
        EXPECT_EQ(RecalcKapaRecord<Sheet>(fromRecord, date), QString());
        form->Calculate();
        form->FormToRecord();
        EXPECT_EQ(fromRecord.image.bytes(), Core().CurKapa.image.bytes());
    }
    static std::vector<SavedSheetRow> SavedRows() {
        std::vector<SavedSheetRow> rows;
        QString error;
        EXPECT_TRUE(ReadSavedSheets(SheetFamily::Kapa, &rows, &error)) << error.toStdString();
        return rows;
    }
};
