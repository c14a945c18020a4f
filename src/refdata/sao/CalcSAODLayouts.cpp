/*
 * Builds the condition panel's layout for the case the state names. Kinds 10 and 16 get a layout
 * assembled in code, whose second line depends on the public-use wording test. Every other kind
 * looks up the first table row whose kind matches and whose parsed keys hold the municipality and
 * rule number. The table's rows are parsed once into `RuleKeys` and kept for the rest of the run.
 */
#include "CalcSAODLayouts.h"

#include <QList>

#include "refdata/sao/CalcSAODLayoutRows.h"
#include "refdata/sao/CodeRanges.h"

using namespace Qt::StringLiterals;

namespace {

struct ParsedLayout {
    const SAOLayoutRow* Row;
    RuleKeys Keys;
};

// The list is built on the first call and reused afterwards. Each entry points into the rows that
// `SAOLayoutRows` returns, so those rows must outlive the list.
const QList<ParsedLayout>& LayoutTable() {
    static const QList<ParsedLayout> table = [] {
        QList<ParsedLayout> t;
        for (const SAOLayoutRow& r : SAOLayoutRows())
            t.append({&r, RuleKeys(r.Keys)});
        return t;
    }();
    return table;
}

// These are municipalities that always take the first public-use wording, whatever the result
// label. It is built once on first use.
const CodeRanges& FirstWordingCodes() {
    static const CodeRanges codes(
        "43, 58, 64, 102, 148, 162, 186, 193-194, 196, 221, 224, 249-250, 271, 282, 301-302, "
        "311, 313-316, 319-320, 322-323, 325, 327, 333, 336, 343, 345, 356, 363, 369, 372, 380, "
        "396, 400, 405-408, 422, 428-429, 436, 445-446, 449-463, 467-468, 471, 561, 570, 574, "
        "576-581, 583, 587, 591-594, 596-601, 603-606, 608, 612-613, 615-618, 621-622, 628-630, "
        "634-635, 645, 648-649, 651-653, 771-773, 787, 792, 806, 811, 1026, 1067, 1105, 1193, "
        "1272, 1386, 1422-1423, 1426-1428, 1430, 1434, 1439-1440, 1442-1444, 1446, 1448-1453, "
        "1455-1457, 1459, 1462, 1464, 1466-1470, 1472-1473, 1475-1476, 1578, 1583-1584, 1628, "
        "1637, 1643-1644, 1646-1647, 1651-1652, 1657, 1662, 1664, 1666, 1670-1671, 1673, "
        "1675-1677, 1685-1690, 1699, 1701-1702, 1708, 1711-1714, 1720-1722, 1727, 1736, 1745, "
        "1769, 1774, 1777, 1780, 1794-1795, 3777, 3782, 4643, 8001-8193, 8195-8196, 8198-8203, "
        "8206-8214, 8216-8228, 8230, 8232-8251, 8253-8256, 8259-8597, 8603, 8605-8606, "
        "8608-8609, 8611-8999, 9651-9699, 10058, 10064, 10113, 10125, 10142-10143, 10146-10147, "
        "10239, 10253, 10255-10256, 10281, 10302, 10311, 10324, 10341-10354, 10356, 16501-16699, "
        "20002, 20010");
    return codes;
}

// This layout shows the plot area with its caption and boxes cb7 and cb8. Filling every line with
// an empty string, rather than leaving the lines without a value, blanks lb6 to lb9 instead of
// keeping their design captions.
SAOLayout PublicUseLayout(const SAODialogState& s, const QString& resultSAOLabel) {
    SAOLayout l;
    l.Found = true;
    l.PlotArea = SAOLayout::PlotAreaCaption;
    l.Boxes = 0b011;
    l.Lines.fill(QString());
    l.Lines[0] = u"Το οικόπεδο έχει χαρακτηρισθεί χώρος για ανέγερση"_s;
    l.Lines[1] = PublicUseFirstWording(s.SAODimosCode, resultSAOLabel)
                     ? u"κτιρίου κοινής οφελείας."_s
                     : u"κτίριο κοινής οφελείας επιφανείας πέραν των 300 τμ."_s;
    l.Lines[2] = u"Το οικόπεδο είναι χώρος τουριστικών εγκαταστάσεων  ή"_s;
    l.Lines[3] = u"αμιγούς επαγγελματικής χρήσης."_s;
    // Only municipality 851 adds cb9, with its line on lb6; `Lines[4]` is the label beside cb9.
    if (s.SAODimosCode == 851) {
        l.Boxes |= 0b100;
        l.Lines[4] = u"Το οικόπεδο προέρχεται από διανομή του Υπουργείου Γεωργίας"_s;
    }
    return l;
}

} // namespace

// The six codes below take the first wording only when the zone engine's result label is "D1". For
// any other label they take the second wording.
bool PublicUseFirstWording(qint32 dimosCode, const QString& resultSAOLabel) {
    if (FirstWordingCodes().Contains(dimosCode))
        return true;
    static const CodeRanges byLabel("1364, 1420, 1424, 1441, 1463, 1479");
    return byLabel.Contains(dimosCode) && resultSAOLabel == "D1"_L1;
}

SAOLayout ConditionLayout(const SAODialogState& s, const QString& resultSAOLabel) {
    if (s.SAOCaseKind == 10 || s.SAOCaseKind == 16)
        return PublicUseLayout(s, resultSAOLabel);
    // Rows are tried in table order and the first match wins, so a row with "*" keys placed before
    // a specific row of the same kind would shadow it.
    for (const ParsedLayout& p : LayoutTable()) {
        const SAOLayoutRow& r = *p.Row;
        if (r.Kind != s.SAOCaseKind || !p.Keys.Contains(s.SAODimosCode, s.SAORuleNo))
            continue;
        SAOLayout l;
        l.Found = true;
        l.PlotArea = r.PlotArea;
        l.Boxes = r.Boxes;
        l.Cb10OnLb9 = r.Cb10OnLb9;
        // The caption area is padded on the left to three characters: 50 becomes " 50". Longer
        // numbers are kept whole, so 1200 stays "1200".
        const QString area = QString::number(s.SAOCaptionArea).rightJustified(3, u' ');
        for (size_t i = 0; i < r.Lines.size(); ++i) {
            if (r.Lines[i] == nullptr)
                continue;
            l.Lines[i] = QString::fromUtf8(r.Lines[i]).replace("{A}"_L1, area);
        }
        return l;
    }
    // When no row matches, the layout has `Found` false, and `ApplyLayout` then leaves the dialog
    // as the case setup left it.
    return {};
}
