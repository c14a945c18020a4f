#pragma once

#include <QAction>
#include <QTableWidget>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "common/PdfTools.h"
#include "core/office/Files.h"
#include "core/pickers/PickerWidgets.h"
#include "core/workforms/WorkForm.h"
#include "valuesheets/SheetFixture.h"
#include "valuesheets/list/HostStub.h"

// Where a declaration's form tests find its kind: its record, its table in the act, its code
// box and the main window's reopen. Each declaration's tests give theirs.
template <class Form> struct DeclFormKind;

// Declarations of one kind on the sheet fixture's act, built as the main window builds a new
// one (the record zeroed, then the form), saved through miSave and reopened through the main
// window's routine, with a main window that docks nothing and a shell that only records.
template <class Form> class DeclFormFixture : public SheetFixture<Form> {
protected:
    using Kind = DeclFormKind<Form>;
    using Base = SheetFixture<Form>;
    using Row = typename Base::Row;

    static std::unique_ptr<Form> NewForm() {
        Kind::Record().Clear();
        return std::make_unique<Form>();
    }
    // A box filled as a pick or the user fills it (no leaving).
    static void Set(QWidget* form, const QString& name, const QString& text) {
        Base::template Box<QLineEdit>(form, name)->setText(text);
    }
    static void Choose(QWidget* form, const char* group, int item) {
        Base::template Box<RadioGroup>(form, QLatin1String(group))->Item(item)->click();
    }
    static QAction* Item(QWidget* form, const char* name) {
        return test::Find<QAction>(form, QLatin1String(name));
    }
    // The row's key, 0 for a declaration never saved.
    static int Code(QWidget* form) {
        return Base::template Box<TEditInt>(form, QString::fromUtf16(Kind::codeEdit))->Value;
    }
    static int Save(QWidget* form) {
        Item(form, "miSave")->trigger();
        return Code(form);
    }
    // The rows of the kind's table, in key order.
    static std::vector<Row> SavedRows() { return Base::Rows(Kind::ActTable()); }
    static QByteArray Details(int inCode) {
        for (const Row& row : SavedRows()) {
            if (row.key == inCode)
                return row.details;
        }
        return {};
    }
    Form* Reopen(int inCode) {
        OfficeTable& t = Kind::ActTable();
        EXPECT_TRUE(t.Open());
        EXPECT_TRUE(t.FindKey({inCode}));
        Form* form = Kind::Reopen(t);
        t.Close();
        return form;
    }
    // The saved row loaded into the kind's record, as the act's overview reads it.
    static void LoadSaved(int inCode) {
        OfficeTable& t = Kind::ActTable();
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.FindKey({inCode}));
        ASSERT_TRUE(Kind::Load(t));
        t.Close();
    }
    // Saved under a new key through miSaveAs, its dialog accepted as it stands.
    void SaveAs(QWidget* form) {
        this->prompts.OnDialog([](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        });
        Item(form, "miSaveAs")->trigger();
    }
    // Each change, made to a new declaration, marks it changed.
    using Change = std::pair<const char*, std::function<void(QWidget*)>>;
    static void ExpectEachChanges(std::span<const Change> changes) {
        for (const auto& [what, change] : changes) {
            SCOPED_TRACE(what);
            auto fresh = NewForm();
            change(fresh.get());
            EXPECT_TRUE(fresh->Modified());
        }
    }
    // Texts at their offsets, as stored (the offsets typed in apart from the layout's).
    struct StoredText {
        int offset, capacity;
        QString stored;
    };
    static void ExpectTexts(const RecordImage& image, std::span<const StoredText> texts) {
        for (const StoredText& t : texts)
            EXPECT_EQ(image.Get(TextField{t.offset, t.capacity}), t.stored) << t.offset;
    }
    // A declaration filled by fill and saved, then reopened as the main window reopens it and
    // each box visited, then closed: untouched, it closes without a question; with box's value
    // changed (typed and left), the save question is asked.
    void ExpectVisitsCloseUnasked(void (*fill)(QWidget*), const QString& box,
                                  const QString& typed) {
        int inCode = 0;
        {
            auto form = NewForm();
            fill(form.get());
            inCode = Save(form.get());
            ASSERT_GT(inCode, 0);
        }
        for (const bool change : {false, true}) {
            SCOPED_TRACE(change ? "a value changed" : "untouched");
            const size_t asked = this->prompts.asked().size();
            Form* form = Reopen(inCode);
            ASSERT_TRUE(form);
            this->VisitEveryBox(form);
            EXPECT_FALSE(form->Modified());
            if (change) {
                Base::Type(form, box, typed);
                this->prompts.Answer(PromptResult::No);
            }
            bool closed = false;
            QObject::connect(form, &WorkForm::Closed, [&closed] { closed = true; });
            Item(form, "miClose")->trigger();
            EXPECT_TRUE(closed);
            host.form.reset(); // the host's, not the event loop's to free
            const QStringList texts = this->prompts.texts().mid(qsizetype(asked));
            ASSERT_EQ(texts.size(), change ? 1 : 0) << texts.join(u'\n').toStdString();
            if (change) {
                EXPECT_TRUE(texts[0].startsWith(u"Να γίνει αποθήκευση της δήλωσης"_s))
                    << texts[0].toStdString();
            }
        }
    }
    // The PDF command: one file more opened, the act's "PRINTS\<file>", of that many pages.
    void ExpectPdf(QWidget* form, const QString& file, int pages) {
        const qsizetype before = shell.opened.size();
        Item(form, "miPDF")->trigger();
        ASSERT_EQ(shell.opened.size(), before + 1);
        const QString pdf = shell.opened.last().toLocalFile();
        EXPECT_TRUE(pdf.endsWith(u"/PRINTS/"_s + file)) << pdf.toStdString();
        EXPECT_EQ(test::PdfPageCount(pdf), pages);
    }
    // The tax grid's amounts, rows 1 to 7.
    static QStringList Grid(QWidget* form) {
        auto* grid = Base::template Box<QTableWidget>(form, u"grDorea"_s);
        QStringList cells;
        for (int r = 1; r <= 7; ++r)
            cells << grid->item(r, 1)->text();
        return cells;
    }

    HostStub host;
    test::RecordingShell shell;
};
