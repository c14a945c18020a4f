#pragma once

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <memory>

#include "common/TestSupport.h"
#include "core/acts/ActFixture.h"
#include "core/records/FyaaLayout.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForms.h"

// An open act (valuation date 2018/12/31) with scripted prompts, and sheets of one kind (Form)
// built on it as the main window builds them: the record emptied, then the form. The kind is
// registered as the app registers it (Form::Register: its form and its recalculation).
template <class Form> class SheetFixture : public ActFixture {
protected:
    SheetFixture() {
        ClearWorkFormRegistry();
        Form::Register();
    }
    ~SheetFixture() override { ClearWorkFormRegistry(); }

    // The place of the sample property: municipality, streets and the zone's 2016 edition
    // (zone price 1.500, SE 2, SAO 0,8), written into a ΦΥΑΑ image.
    static void PlaceProperty(RecordImage& image) {
        using namespace FyaaLayout;
        const char16_t* names[] = {u"ΑΤΤΙΚΗΣ", u"ΚΕΝΤΡΙΚΟΥ ΤΟΜΕΑ", u"ΔΟΚΙΜΗΣ", u"ΔΟΚΙΜΗΣ", u""};
        for (int i = 1; i <= 5; ++i)
            image.Set(PlaceName(i), QString::fromUtf16(names[i - 1]));
        image.Set(Odos1, u"ΟΔΟΣ ΔΟΚΙΜΗΣ"_s);
        image.Set(Number, u"12"_s);
        const char16_t* edition[] = {u"Α", u"1.500", u"2,000", u"Α1", u"0,8", u"1,2", u"100", u"1"};
        for (int box = 0; box < EditionBoxes; ++box)
            image.Set(ZoneHistory(1, box), QString::fromUtf16(edition[box]));
        image.Set(DimosCode, u"94"_s);
        image.Set(DromosCode, u"7"_s);
    }

    // Block 101 of municipality 94 in the sample reference data, on ΑΝΘΕΩΝ, with its zone Α's
    // 2016 edition (zone price 3.400, which a dated correction raises to 3.600 from 2016/06/08
    // on), written into a ΦΥΑΑ image.
    static void PlaceOnDatedZone(RecordImage& image) {
        using namespace FyaaLayout;
        image.Set(DimosCode, u"94"_s);
        image.Set(ProgramCode, u"94"_s);
        image.Set(DromosCode, u"1"_s);
        image.Set(OTCode, u"101"_s);
        image.Set(Odos1, u"ΑΝΘΕΩΝ"_s);
        const char16_t* column[] = {u"Α", u"3.400", u"1,2", u"XII", u"1,2", u"1", u"1,02", u"0,54"};
        for (int box = 0; box < EditionBoxes; ++box)
            image.Set(ZoneHistory(1, box), QString::fromUtf16(column[box]));
    }

    // A new sheet, its record emptied first; placed when asked.
    std::unique_ptr<Form> NewSheet(bool placed = true) {
        Core().CurFyaa.Clear();
        if (placed)
            PlaceProperty(Core().CurFyaa.image);
        auto form = std::make_unique<Form>();
        form->setObjectName(u"fiFYAA%1"_s.arg(form->Kind()));
        form->RecordToForm();
        form->Calculate();
        form->SetModified(false);
        return form;
    }

    // Copied through miSaveAs, its dialog accepted as it stands: saved under a new key, unless
    // the save stops.
    void SaveAs(QWidget* form) {
        prompts.OnDialog([](QDialog& d) {
            d.accept();
            return int(QDialog::Accepted);
        });
        test::Find<QAction>(form, u"miSaveAs"_s)->trigger();
    }

    // The conditions dialog answered: cost 150, value 1000 (0,85), or the cost and value given.
    void AnswerConditions(const QString& cost = u"150"_s, const QString& value = u"1000"_s) {
        prompts.OnDialog([cost, value](QDialog& d) {
            for (const auto& [name, typed] :
                 {std::pair{u"edDapani"_s, cost}, {u"edAxia"_s, value}}) {
                auto* box = test::Find<TEditFloat>(&d, name);
                box->setText(typed);
                box->Leave();
            }
            test::Click(&d, u"BitBtn1"_s);
            return d.result();
        });
    }

    // The damage box (check) clicked three times: Άκυρο in the conditions dialog unticks
    // it and leaves its line empty; OK ticks it with the dialog's 0,85; unticked again, no dialog
    // is shown and the line is empty. The value box shows without or with the 0,85.
    void ExpectDamageTakesTheDialogsCoefficient(QWidget* form, const QString& check,
                                                const QString& line, const QString& value,
                                                const QString& without, const QString& with) {
        prompts.OnDialog([](QDialog& d) {
            d.reject();
            return int(QDialog::Rejected);
        });
        Tick(form, check);
        EXPECT_FALSE(Box<QCheckBox>(form, check)->isChecked()) << "Άκυρο unticks it";
        EXPECT_EQ(Shown(form, line), QString());
        EXPECT_EQ(Shown(form, value), without);
        AnswerConditions();
        Tick(form, check);
        EXPECT_TRUE(Box<QCheckBox>(form, check)->isChecked());
        EXPECT_EQ(Shown(form, line), u"0,85"_s);
        EXPECT_EQ(Shown(form, value), with);
        bool asked = false;
        prompts.OnDialog([&asked](QDialog&) {
            asked = true;
            return int(QDialog::Rejected);
        });
        Tick(form, check);
        EXPECT_FALSE(asked);
        EXPECT_EQ(Shown(form, line), QString());
        EXPECT_EQ(Shown(form, value), without);
    }

    template <typename T = QWidget> static T* Box(QWidget* form, const QString& name) {
        return test::Find<T>(form, name);
    }
    // Types into a box and leaves it, as the user does.
    static void Type(QWidget* form, const QString& name, const QString& text) {
        auto* e = Box<KVEditBase>(form, name);
        e->setText(text);
        if (auto* real = qobject_cast<TEditReal*>(e))
            real->Leave();
        else if (auto* date = qobject_cast<TMaskEditDate*>(e))
            date->Leave();
        else
            Q_EMIT e->Exited();
    }
    // Shows the form as the user does, then shows each of its tabs (and each tab within them)
    // and puts the keyboard in every box shown there, one after the other.
    static void VisitEveryBox(QWidget* form) {
        ASSERT_TRUE(test::ShowActive(form));
        auto* tabs = form->findChild<QTabWidget*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_TRUE(tabs);
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QWidget* page = tabs->widget(i);
            const auto focusEach = [page] {
                for (QWidget* w : page->findChildren<QWidget*>()) {
                    if (w->isVisible() && w->isEnabled() && w->focusPolicy() != Qt::NoFocus)
                        w->setFocus(Qt::TabFocusReason);
                }
            };
            focusEach();
            for (QTabWidget* inner : page->findChildren<QTabWidget*>()) {
                for (int j = 0; j < inner->count(); ++j) {
                    inner->setCurrentIndex(j);
                    focusEach();
                }
            }
        }
        tabs->setCurrentIndex(0);
    }
    static void Tick(QWidget* form, const QString& name) { Box<QCheckBox>(form, name)->click(); }
    static QString Shown(QWidget* form, const QString& name) {
        return Box<QLineEdit>(form, name)->text();
    }
};
