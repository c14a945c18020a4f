/*
 * Implements the block dialog's rules without its window: the mapping between a sheet's flag bytes
 * and the seventeen boxes, the rules applied after a box is clicked, the texts of the eight
 * results, and the reading of typed values back into ZoneWork. The box rules take the boxes as
 * shown and the number of the changed box, and they adjust the boxes in place. ReadResultNumber
 * reads the formats that ResultTexts writes, and SqrOkRefusal and ReadUserValues both rely on it.
 */
#include "SqrsRules.h"

#include "core/common/Common.h"
#include "platform/base/NumberFormat.h"
#include "refdata/zonework/ZoneWork.h"

using namespace Qt::StringLiterals;

SqrBoxes SqrBoxes::FromFlags(const TProsopsFlags& flags) {
    SqrBoxes b;
    for (int i = 1; i <= 3; ++i)
        b.T[size_t(i)] = flags[size_t(i)] != 0;
    for (int i = 1; i <= 7; ++i) {
        b.D[size_t(i)] = flags[size_t(3 + i)] != 0;
        b.O[size_t(i)] = flags[size_t(10 + i)] != 0;
    }
    return b;
}

void SqrBoxes::ToFlags(TProsopsFlags& flags) const {
    for (int i = 1; i <= 3; ++i)
        flags[size_t(i)] = T[size_t(i)] ? 1 : 0;
    for (int i = 1; i <= 7; ++i) {
        flags[size_t(3 + i)] = D[size_t(i)] ? 1 : 0;
        flags[size_t(10 + i)] = O[size_t(i)] ? 1 : 0;
    }
}

SqrBoxes SqrBoxes::Reset() {
    SqrBoxes b;
    b.D[1] = b.O[1] = b.T[1] = true;
    return b;
}

void UntickEmptySides(SqrBoxes& boxes, const SqrListRow* row) {
    for (int n = 1; n <= 6; ++n) {
        // With no row, sides 1 to 6 of both frontage groups are all cleared; box 7 is never
        // touched here.
        if (row == nullptr || row->Dromos[size_t(n - 1)].isEmpty())
            boxes.D[size_t(n)] = boxes.O[size_t(n)] = false;
    }
}

namespace {

// A street side the user ticks drops the street-less choice; that choice ticked drops the sides.
void GroupRule(std::array<bool, 8>& group, int changed, bool sevenClearsSides) {
    // Ticking side 3 clears 7, and 7 is then off, so the sides stay; ticking 7 clears sides 1 to
    // 6. The second step also runs when a side is unticked while 7 is on. A changed value of 0
    // does neither.
    if (changed >= 1 && changed <= 6 && group[size_t(changed)])
        group[7] = false;
    if (changed >= 1 && sevenClearsSides && group[7]) {
        for (int n = 1; n <= 6; ++n)
            group[size_t(n)] = false;
    }
}

} // namespace

void PropertyFrontageRule(SqrBoxes& boxes, int changed, int kind, const SqrListRow* row) {
    UntickEmptySides(boxes, row);
    // Premises below ground may have a covered atrium and street sides together.
    const bool sevenClears = kind != 2 || boxes.T[1] || boxes.T[3];
    GroupRule(boxes.D, changed, sevenClears);
}

void PlotFrontageRule(SqrBoxes& boxes, int changed, const SqrListRow* row) {
    UntickEmptySides(boxes, row);
    GroupRule(boxes.O, changed, true);
}

void PositionRule(SqrBoxes& boxes, int changed, int kind) {
    // Example for kind 2: a click on T2 gives T1 off, T2 on and T3 off, even when the click itself
    // cleared T2.
    if (kind != 2 || changed < 1 || changed > 3)
        return;
    for (int i = 1; i <= 3; ++i)
        boxes.T[size_t(i)] = i == changed;
}

QString TZText(qint32 price) {
    if (price == 0)
        return {};
    QString s = QString::number(price);
    // Example: 1250 becomes "1250", then gets a dot every three digits.
    AddThousandDots(s);
    return s;
}

namespace {

QString PointDecimals(double v, int decimals) {
    // FormatFixed may write a comma for the decimal point; the dialog shows a point.
    return FormatFixed(v, decimals).replace(u',', u'.');
}

} // namespace

QString SEText(double se) {
    // Example: 1.050 is written as "1.050" and shown as "1.05". Only one trailing zero is dropped,
    // so 1.100 becomes "1.10".
    if (RoundTo(se, 3) == 0) // the shown value: exact
        return {};
    QString s = PointDecimals(se, 3);
    if (s.endsWith(u'0'))
        s.chop(1);
    return s;
}

QString TwoDecText(double v) {
    if (RoundTo(v, 2) == 0) // the shown value: exact
        return {};
    return PointDecimals(v, 2);
}

QString TSAOText(double tsao, qint32 municipality, const QString& sao) {
    if (municipality == 58 && sao == u"XXIIα"_s)
        return PointDecimals(tsao, 3);
    return TwoDecText(tsao);
}

QString TOText(qint32 toX1000) {
    if (toX1000 == 0)
        return {};
    // The value is stored times 1000: 1250 becomes 1.25 and is written with three decimals in the
    // run's own format, because no comma is replaced here.
    return FormatFixed(toX1000 / 1000.0, 3);
}

SqrTexts ResultTexts(const ZoneResults& r, qint32 municipality) {
    SqrTexts t;
    t.Zoni = r.Zone;
    t.TZ = TZText(r.TZ);
    t.SE = SEText(r.SE);
    t.SAO = r.SAO;
    t.TSAO = TSAOText(r.TSAO, municipality, r.SAO);
    // A particular rule's code that no rule resolved is no coefficient: the user types one.
    t.SO = r.SOUnresolved ? QString() : TwoDecText(r.SO);
    t.TO = TOText(r.TO);
    t.K = TwoDecText(r.K);
    return t;
}

bool MatchesSecondStreet(const SqrListRow& row, const QString& prefix) {
    // The loop starts at index 1, so the searched street in Dromos[0] never matches.
    for (size_t i = 1; i < row.Dromos.size(); ++i) {
        if (row.Dromos[i].startsWith(prefix, Qt::CaseSensitive))
            return true;
    }
    return false;
}

bool HoldsNumber(QString SqrTexts::*box) {
    return box != &SqrTexts::Zoni && box != &SqrTexts::SAO;
}

std::optional<double> ReadResultNumber(QString SqrTexts::*box, const QString& text) {
    QString t = text.trimmed();
    // A blank box reads as 0, not as a failure.
    if (t.isEmpty())
        return 0.0;
    if (box == &SqrTexts::TZ) {
        RemoveDots(t);
        bool ok = false;
        const qint32 price = t.toInt(&ok);
        return ok ? std::optional<double>(price) : std::nullopt;
    }
    // T.O. is in the run's format, so its dots are dropped. In the other boxes the point written
    // by PointDecimals becomes a comma before ParseNumber; for example, "0.54" becomes "0,54".
    if (box == &SqrTexts::TO)
        t.remove(u'.');
    else
        t.replace(u'.', u',');
    double value = 0;
    return ParseNumber(t, &value) ? std::optional(value) : std::nullopt;
}

bool ReadUserValues(const SqrTexts& texts, SqrUserValues* out) {
    const auto read = [&texts](QString SqrTexts::*box, std::optional<double>& into) {
        // A blank box leaves its value unset and still counts as read.
        if ((texts.*box).trimmed().isEmpty())
            return true;
        into = ReadResultNumber(box, texts.*box);
        return into.has_value();
    };
    SqrUserValues v;
    std::optional<double> tz;
    if (!read(&SqrTexts::TZ, tz) || !read(&SqrTexts::SE, v.SE) || !read(&SqrTexts::SO, v.SO) ||
        !read(&SqrTexts::TSAO, v.TSAO))
        return false;
    // Τ.Ζ. is read as a double by ReadResultNumber and narrowed here.
    if (tz)
        v.TZ = qint32(*tz);
    *out = v;
    return true;
}

void ApplyUserValues(const SqrUserValues& v) {
    RecordImage& w = ZoneWork().Image;
    using namespace LocationLayout;
    if (v.TZ)
        w.Set(ResTZ, *v.TZ);
    if (v.SE)
        w.Set(ResSE, *v.SE);
    if (v.SO)
        w.Set(ResSO, *v.SO);
    // Τ.Ζ., Σ.Ε. and Σ.Ο. are written only when typed; TSAO is always written, and 0 when it is
    // blank.
    w.Set(ResTSAO, v.TSAO.value_or(0));
    CalcZoneTO();
    CalcZoneK();
}

QString SqrOkRefusal(int kind, bool eidikoSAOShown, bool eidikoSOShown, bool soUnresolved,
                     const QString& tsaoText, const QString& soText) {
    if (kind != 3)
        return {};
    if (eidikoSAOShown && tsaoText.trimmed().isEmpty())
        return u"Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΑΟ. Πατήστε στο αντίστοιχο "
               u"κουμπί και ακολουθήστε τις οδηγίες"_s;
    // An empty text, a text that is no number and 0 all count as no Σ.Ο. given.
    if ((eidikoSOShown || soUnresolved) &&
        ReadResultNumber(&SqrTexts::SO, soText).value_or(0) == 0) // exact: no Σ.Ο. given
        return u"Το Ο.Τ. που έχετε επιλέξει έχει περίπτωση ειδικού ΣΟ. Πατήστε στο αντίστοιχο "
               u"κουμπί και ακολουθήστε τις οδηγίες"_s;
    return {};
}
