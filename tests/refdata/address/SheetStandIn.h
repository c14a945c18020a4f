/*
 * Builds a bare widget whose children carry the object names the location procedures look up, so
 * those procedures can run against it without a real value sheet. The constructor puts every child
 * into one vertical layout set on this widget, which makes this widget their parent. Place and
 * Text then fill the line edits by name, and AddMap adds the map control only for tests that need
 * it.
 */
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include "core/widgets/KVEdits.h"
#include "refdata/maps/MapAS.h"

namespace addresstest {

// A value sheet as the location procedures see it: the component contract's names, with the
// TO boxes spelled as the sheets spell them ("edTOprice2015").
class SheetStandIn : public QWidget {
public:
    SheetStandIn() {
        setObjectName(QStringLiteral("fiFYAA1"));
        auto* layout = new QVBoxLayout(this);
        for (const char* name :
             {"edPeriferia", "edPerEnotita", "edDimos", "edDimEnotita", "edOikismos", "edDimosCode",
              "edProgramCode", "edDromosCode", "edOdos1", "edOdos2", "edOdos3", "edOdos4",
              "edOdos5", "edOdos6", "edNumber", "edOTCode", "edZoni", "edSAO"})
            Add(new QLineEdit, name, layout);
        // The working boxes have no year suffix; each pair gives a box name and the decimal digits
        // its TEditFloat shows, e.g. edTZ shows whole numbers and edTSAO four decimals.
        const std::pair<const char*, int> working[] = {{"edTZ", 0}, {"edSE", 3}, {"edTSAO", 4},
                                                       {"edSO", 3}, {"edTO", 3}, {"edK", 2}};
        for (const auto& [name, decimals] : working)
            Add(Float(decimals), name, layout);
        for (const char* year : {"2015", "2016", "2018"}) {
            const QString y = QLatin1String(year);
            Add(new QLineEdit, "edZoneDescr" + y, layout);
            Add(new QLineEdit, "edSAODescr" + y, layout);
            // Each name gets the year appended, so "edSE" becomes "edSE2015", "edSE2016" and
            // "edSE2018", next to the unsuffixed working "edSE".
            const std::pair<const char*, int> column[] = {{"edZonePrice", 0}, {"edSE", 3},
                                                          {"edSAOPrice", 4},  {"edSOPrice", 3},
                                                          {"edTOprice", 3},   {"edKPrice", 2}};
            for (const auto& [name, decimals] : column)
                Add(Float(decimals), QLatin1String(name) + y, layout);
        }
        for (const char* name :
             {"gbDimos", "gbMainOdos", "gbLoipesOdoi", "gbCurSynts", "gbSyntAPAA"}) {
            // The group boxes start hidden, so a test can tell that a procedure showed one, as the
            // lookup does with gbCurSynts.
            Add(new QGroupBox, name, layout)->hide();
        }
        for (int n = 1; n <= 6; ++n)
            Add(new QLabel(QStringLiteral("Οδός %1").arg(n)), "lbOdos" + QString::number(n),
                layout);
        Add(new QPushButton, "btGetMainOdo", layout);
        Add(new QPushButton, "btGetOT", layout);
    }

    // The sheet's map, set up as the sheets set it up.
    TMap_AS* AddMap() {
        // layout() returns the QVBoxLayout the constructor set on this widget, so the cast holds
        // and the map lands below the other children.
        auto* map = Add(new TMap_AS, "Maps", static_cast<QVBoxLayout*>(layout()));
        SetUpSheetMap(*map);
        return map;
    }

    // Municipality 94 and a main street, as the address pickers leave them.
    void Place(int street) {
        Text("edDimosCode", QStringLiteral("94"));
        Text("edProgramCode", QStringLiteral("94"));
        Text("edDromosCode", QString::number(street));
    }
    // The name must be one of the line edits made in the constructor; findChild searches by object
    // name among all descendants.
    void Text(const QString& name, const QString& text) {
        findChild<QLineEdit*>(name)->setText(text);
    }

private:
    static TEditFloat* Float(int decimals) {
        auto* box = new TEditFloat;
        box->SetDecimalDigits(decimals);
        return box;
    }
    // Returns the widget with its own type so callers can chain on it, as the group boxes do with
    // hide().
    template <typename W> W* Add(W* w, const QString& name, QVBoxLayout* layout) {
        w->setObjectName(name);
        layout->addWidget(w);
        return w;
    }
    // Lets callers pass plain ASCII names; they are widened through QLatin1String to the QString
    // overload.
    template <typename W> W* Add(W* w, const char* name, QVBoxLayout* layout) {
        return Add(w, QLatin1String(name), layout);
    }
};

} // namespace addresstest
