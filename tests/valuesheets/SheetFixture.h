#pragma once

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
#include "valuesheets/fyaa1/FYAA1.h"

// An open act (valuation date 2018/12/31) with scripted prompts, and ΦΥΑΑ 1 sheets built on
// it as the main window builds them: the record emptied, then the form.
class SheetFixture : public ActFixture {
protected:
    SheetFixture() {
        ClearWorkFormRegistry();
        RegisterWorkForm(u"acFyaa1"_s, [](QWidget* parent) { return new TfiFYAA1(parent); });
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

    // A new sheet, its record emptied first; placed when asked.
    std::unique_ptr<TfiFYAA1> NewSheet(bool placed = true) {
        Core().CurFyaa.Clear();
        if (placed)
            PlaceProperty(Core().CurFyaa.image);
        auto form = std::make_unique<TfiFYAA1>();
        form->setObjectName(u"fiFYAA1"_s);
        form->RecordToForm();
        form->Calculate();
        form->SetModified(false);
        return form;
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
    static void Tick(QWidget* form, const QString& name) { Box<QCheckBox>(form, name)->click(); }
    static QString Shown(QWidget* form, const QString& name) {
        return Box<QLineEdit>(form, name)->text();
    }

    // The worked example typed in: 2nd floor, 80 m², permit of 31/12/2004, one street, frame.
    static void TypeExample(QWidget* form) {
        Type(form, u"edOrofos"_s, u"2"_s);
        Type(form, u"ed107"_s, u"80"_s);
        Type(form, u"edAdeiaDate"_s, u"31/12/2004"_s);
        Tick(form, u"cb102"_s);
        Tick(form, u"cb121"_s);
    }
};
