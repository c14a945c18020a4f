/*
 * Maps a value sheet's zone coefficients between named boxes and ZoneValues, in one fixed order of
 * eight. Column 0 is the working boxes; any other column is an edition year appended to each box's
 * base name. The block dialog's texts are read as numbers and handed to the dialog's accept check
 * for both the working boxes and a column. ApplyZoneYearColumn then copies the valuation date's
 * column, after any dated price correction, into the working boxes. Small helpers read and write
 * edits by name, and a missing control reads as empty or 0.
 */
#include "ZoneColumns.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "core/state/CoreState.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "refdata/store/Editions.h"

using namespace Qt::StringLiterals;

std::array<QString, 2> RecalcKeysForColumn(int column) {
    std::array<QString, 2> keys;
    size_t n = 0;
    // Keeps the first two editions whose year differs from the column, in list order. A column
    // that matches no edition gets the first two keys, and any further editions are dropped.
    for (const ZoneEdition& e : kZoneEditions) {
        if (e.year != column && n < keys.size())
            keys[n++] = QString::fromUtf16(e.periodKey);
    }
    return keys;
}

int ZoneColumnOfKey(const QString& key) {
    for (const ZoneEdition& e : kZoneEditions) {
        if (key == QStringView(e.periodKey))
            return e.year;
    }
    // A key outside the list is read as a number, and a key that is not a number gives 0.
    return key.toInt();
}

std::array<QString, 8> ZoneBoxNames(int column) {
    if (column == 0)
        return {u"edZoni"_s, u"edTZ"_s, u"edSE"_s, u"edSAO"_s,
                u"edTSAO"_s, u"edSO"_s, u"edTO"_s, u"edK"_s};
    // For example, column 2018 gives names such as "edZonePrice2018" and "edTOprice2018".
    const QString y = QString::number(column);
    // The TO boxes keep the sheets' own spelling; names are found without regard to case.
    return {u"edZoneDescr"_s + y, u"edZonePrice"_s + y, u"edSE"_s + y,      u"edSAODescr"_s + y,
            u"edSAOPrice"_s + y,  u"edSOPrice"_s + y,   u"edTOprice"_s + y, u"edKPrice"_s + y};
}

namespace {

// The block dialog refuses a text that is no number as its box is left, so none reaches here.
double DialogNumber(const SqrTexts& t, QString SqrTexts::*box) {
    // A text that cannot be read as a number gives 0.
    return ReadResultNumber(box, t.*box).value_or(0);
}

double FloatBox(const QWidget* form, const QString& name) {
    const auto* box = FindByName<TEditReal>(form, name);
    return box ? box->Value : 0;
}

void SetFloatBox(QWidget* form, const QString& name, double v) {
    if (auto* box = FindByName<TEditReal>(form, name))
        box->SetValue(v);
}

} // namespace

ZoneValues ZoneValuesOfTexts(const SqrTexts& t) {
    ZoneValues v;
    v.Zone = t.Zoni;
    v.TZ = DialogNumber(t, &SqrTexts::TZ);
    v.SE = DialogNumber(t, &SqrTexts::SE);
    v.SAO = t.SAO;
    v.TSAO = DialogNumber(t, &SqrTexts::TSAO);
    v.SO = DialogNumber(t, &SqrTexts::SO);
    v.TO = DialogNumber(t, &SqrTexts::TO);
    v.K = DialogNumber(t, &SqrTexts::K);
    return v;
}

void HandZoneResultsOn(FinishedDialog& dialog, const std::function<SqrTexts()>& texts,
                       QWidget* form, int column) {
    const std::array<QString, 8> working = ZoneBoxNames(0), columned = ZoneBoxNames(column);
    // kSqrResults is indexed together with ZoneBoxNames, so the two lists must share the same
    // order; the text entries (zone name and ΣΑΟ code) are skipped.
    for (size_t i = 0; i < kSqrResults.size(); ++i) {
        QString SqrTexts::*box = kSqrResults[i];
        if (!HoldsNumber(box))
            continue;
        // The label name is "lb" followed by the box name without its "ed" prefix, so edTZ uses
        // lbTZ; without that label, the box name serves as the caption.
        const auto* label = FindByName<QLabel>(&dialog, u"lb"_s + working[i].mid(2));
        const QString caption = label ? label->text() : working[i];
        QWidget* holder = FindByName<QWidget>(&dialog, working[i]);
        // texts() is called each time the figure is asked for, so the accept check sees the
        // dialog's texts at that moment, not those at registration.
        const auto figure = [texts, box, holder] {
            return FinishedDialog::Figure{DialogNumber(texts(), box), holder};
        };
        // The same figure is checked against both the working box and the column's box.
        for (const QString& into : {working[i], columned[i]})
            dialog.HandsOn(FindByName<TEditReal>(form, into), caption, figure);
    }
}

ZoneValues ReadZoneBoxes(const QWidget* form, int column) {
    const std::array<QString, 8> n = ZoneBoxNames(column);
    return {SheetText(form, n[0]), FloatBox(form, n[1]), FloatBox(form, n[2]),
            SheetText(form, n[3]), FloatBox(form, n[4]), FloatBox(form, n[5]),
            FloatBox(form, n[6]),  FloatBox(form, n[7])};
}

void WriteZoneBoxes(QWidget* form, int column, const ZoneValues& v) {
    const std::array<QString, 8> n = ZoneBoxNames(column);
    SetSheetText(form, n[0], v.Zone);
    SetFloatBox(form, n[1], v.TZ);
    SetFloatBox(form, n[2], v.SE);
    SetSheetText(form, n[3], v.SAO);
    SetFloatBox(form, n[4], v.TSAO);
    SetFloatBox(form, n[5], v.SO);
    SetFloatBox(form, n[6], v.TO);
    SetFloatBox(form, n[7], v.K);
}

void ClearZoneBoxes(QWidget* form, int column) {
    WriteZoneBoxes(form, column, {});
}

void ApplyZoneYearColumn(QWidget* form) {
    ApplyZoneYearColumn(form, Core().CurPraxi.AxiesCalcDate());
}

void ApplyZoneYearColumn(QWidget* form, const QString& date) {
    const int column = EditionForDate(date);
    ZoneValues v = ReadZoneBoxes(form, column);
    // Only the price and T.O. go back into the column, and only when the correction changed them.
    if (ApplyDatedPrice(v, column, SheetCode(form, u"edDimosCode"_s), date)) {
        const std::array<QString, 8> n = ZoneBoxNames(column);
        SetFloatBox(form, n[1], v.TZ);
        SetFloatBox(form, n[6], v.TO);
    }
    // The working boxes always take the column's values, corrected or not.
    WriteZoneBoxes(form, 0, v);
}

void ColorOdosLabels(QWidget* form, const TProsopsFlags& flags) {
    // An empty block code leaves the labels' colours as they were.
    if (Core().CurFyaa.image.Get(FyaaLayout::OTCode).isEmpty())
        return;
    for (int n = 1; n <= 6; ++n) {
        auto* label = FindByName<QLabel>(form, u"lbOdos%1"_s.arg(n));
        if (label == nullptr)
            continue;
        QPalette p = label->palette();
        // Label n reads flag 3 + n, so lbOdos1 follows flags[4] and lbOdos6 follows flags[9].
        p.setColor(QPalette::WindowText, flags[size_t(3 + n)] ? Qt::blue : Qt::black);
        label->setPalette(p);
    }
}

QString SheetText(const QWidget* form, const QString& name) {
    const auto* edit = FindByName<QLineEdit>(form, name);
    return edit ? edit->text() : QString();
}

void SetSheetText(QWidget* form, const QString& name, const QString& text) {
    if (auto* edit = FindByName<QLineEdit>(form, name))
        edit->setText(text);
}

qint32 SheetCode(const QWidget* form, const QString& name) {
    // Spaces are trimmed, so " 12 " reads 12, and text that is not a number reads 0.
    return SheetText(form, name).trimmed().toInt();
}

void ShowSheetGroups(QWidget* form, const QStringList& names, bool visible) {
    for (const QString& name : names) {
        if (auto* w = FindByName<QWidget>(form, name))
            w->setVisible(visible);
    }
}
