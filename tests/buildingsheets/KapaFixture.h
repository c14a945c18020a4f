#pragma once

#include <QAction>
#include <QTabWidget>
#include <memory>

#include "core/records/KapaLayout.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/list/SavedSheets.h"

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
    // Saved as the user saves it; its row's key.
    static int Saved(QWidget* form) {
        test::Find<QAction>(form, u"miSave"_s)->trigger();
        return test::Find<TEditInt>(form, u"edKCode"_s)->Value;
    }
    // Saved, then loaded as the list loads the row it shows: the preview's lines.
    static SheetPreview Previewed(QWidget* form, int kind) {
        const int aa = Saved(form);
        EXPECT_TRUE(LoadSavedSheet(kind, aa));
        return PreviewOf(kind);
    }
    // The main tabs' object names, in order.
    static QStringList TabNames(QWidget* form) {
        auto* tabs = test::Find<QTabWidget>(form, u"PageControl1"_s);
        QStringList names;
        for (int i = 0; i < tabs->count(); ++i)
            names << tabs->widget(i)->objectName();
        return names;
    }
};
