#pragma once

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "common/PdfTools.h"
#include "core/office/Files.h"
#include "core/pickers/PickerWidgets.h"
#include "core/widgets/TabPages.h"
#include "core/workforms/WorkForm.h"
#include "platform/base/Paths.h"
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
    // A save (or copy) run while the act's table of the kind cannot be written: it stops and says
    // why, once.
    void ExpectSaveStops(const std::function<void()>& save) {
        QFile table(OfficePath(Kind::ActTable().TableName()));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write("not a table");
        table.close();
        const qsizetype told = this->prompts.texts().size();
        save();
        ASSERT_EQ(this->prompts.texts().size(), told + 1);
        EXPECT_TRUE(this->prompts.texts().last().startsWith(
            u"Δεν ήταν δυνατή η αποθήκευση της δήλωσης στο αρχείο της πράξης."_s));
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

    // A text put into a box of a shown declaration and the box left by the keyboard, as the
    // user types or pastes it and moves on: the box is focused, its text replaced, Tab pressed,
    // and what the box then queued has run.
    static void Enter(QWidget* form, const QString& name, const QString& text) {
        auto* box = Base::template Box<QLineEdit>(form, name);
        BringForward(box);
        box->setFocus(Qt::OtherFocusReason);
        box->selectAll();
        box->insert(text);
        QTest::keyClick(box, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // An amount typed into the box name, kept in field, on new declarations filled by prepare,
    // the box holding entry before. A kept amount shows as the case says, a save keeps the
    // case's text in the field, and the tax cell (due) shows the same before and after the
    // reopen. A refused one is told (with the case's words) and the box holds the entry again,
    // with the keyboard and its text selected; the tax and the save follow the entry.
    struct AmountCase {
        const char* typed;
        const char* shown;  // once left; for a refused amount the entry's
        const char* stored; // the field's text once saved
        const char* due;
        const char* told = nullptr; // a refused amount's message holds this
    };
    void ExpectAmounts(const QString& name, TextField field, const QString& entry,
                       std::span<const AmountCase> cases,
                       const std::function<void(QWidget*)>& prepare,
                       const std::function<QString(QWidget*)>& due) {
        for (const AmountCase& c : cases) {
            SCOPED_TRACE(c.typed);
            auto form = NewForm();
            Set(form.get(), u"edEntypoDescr"_s, u"ΠΟΣΑ"_s);
            if (prepare)
                prepare(form.get());
            Base::Type(form.get(), name, entry);
            ASSERT_TRUE(test::ShowActive(form.get()));
            const qsizetype told = this->prompts.texts().size();
            Enter(form.get(), name, QString::fromUtf8(c.typed));
            auto* box = Base::template Box<QLineEdit>(form.get(), name);
            const QString shown = QString::fromUtf8(c.shown);
            if (c.told) {
                ASSERT_EQ(this->prompts.texts().size(), told + 1);
                EXPECT_TRUE(this->prompts.texts().last().contains(QString::fromUtf8(c.told)))
                    << this->prompts.texts().last().toStdString();
                EXPECT_EQ(QApplication::focusWidget(), box);
                EXPECT_EQ(box->text(), QString(shown).remove(u'.')) << "as the box is entered";
                EXPECT_EQ(box->selectedText(), box->text());
            } else {
                EXPECT_EQ(this->prompts.texts().size(), told)
                    << this->prompts.texts().join(u'|').toStdString();
                EXPECT_EQ(box->text(), shown);
            }
            EXPECT_EQ(due(form.get()), QString::fromUtf8(c.due));
            const int code = Save(form.get());
            ASSERT_GT(code, 0);
            LoadSaved(code);
            EXPECT_EQ(Kind::Record().image.Get(field), QString::fromUtf8(c.stored));
            QWidget* reopened = Reopen(code);
            ASSERT_TRUE(reopened);
            EXPECT_EQ(Base::Shown(reopened, name), shown);
            EXPECT_EQ(due(reopened), QString::fromUtf8(c.due));
        }
    }

    // "-", "+", "," and "-," left in each amount box named (of a declaration filled by prepare,
    // whose grid shows amounts) are no numbers: each box says so, keeps the text, and the tax's
    // cells show no amount; a text that is no whole number pasted into the children's box
    // (edTekna) likewise.
    void ExpectNoNumbers(std::initializer_list<const char*> names,
                         const std::function<void(QWidget*)>& prepare,
                         const std::function<QStringList(QWidget*)>& cells) {
        struct Typed {
            const char* box;
            const char* text;
        };
        std::vector<Typed> typed;
        for (const char* name : names)
            for (const char* text : {"-", "+", ",", "-,"})
                typed.push_back({name, text});
        typed.push_back({"edTekna", "δύο"});
        for (const auto& [name, text] : typed) {
            SCOPED_TRACE(std::string(name) + " " + text);
            auto form = NewForm();
            prepare(form.get());
            ASSERT_TRUE(test::ShowActive(form.get()));
            ASSERT_NE(cells(form.get()), QStringList(cells(form.get()).size(), QString()));
            const qsizetype told = this->prompts.texts().size();
            Enter(form.get(), QLatin1String(name), QString::fromUtf8(text));
            ASSERT_EQ(this->prompts.texts().size(), told + 1);
            EXPECT_EQ(this->prompts.texts().last(),
                      u"Το «%1» δεν είναι έγκυρος αριθμός."_s.arg(QString::fromUtf8(text)));
            EXPECT_EQ(Base::Shown(form.get(), QLatin1String(name)), QString::fromUtf8(text));
            EXPECT_EQ(cells(form.get()), QStringList(cells(form.get()).size(), QString()));
        }
    }

    // The same on the gift's and the inheritance's tax tab: the taxable value (edAxia, kept in
    // field) from 500.000,00, the tax to pay in the grid; and its three amounts, of a value of
    // 400.000,00 less the first-residence exemption of one child.
    void ExpectTaxTabAmounts(TextField field, std::span<const AmountCase> cases) {
        ExpectAmounts(u"edAxia"_s, field, u"500000"_s, cases, {},
                      [](QWidget* f) { return Grid(f)[6]; });
    }
    void ExpectTaxTabNoNumbers() {
        ExpectNoNumbers(
            {"edAxia", "edProAxia", "edProForos"},
            [](QWidget* f) {
                Base::Tick(f, u"cbApalFirstYes"_s);
                Base::Type(f, u"edTekna"_s, u"1"_s);
                Base::Type(f, u"edAxia"_s, u"400000"_s);
            },
            &Grid);
    }

    HostStub host;
    test::RecordingShell shell;
};
