#include "BandHeadings.h"

using namespace Qt::StringLiterals;

QStringList BandHeadings(const QString& measure, const QStringList& bounds, BoundGoes side) {
    const bool goesAbove = side == BoundGoes::Above;
    // The signs from a band's lower bound to the measure and from the measure to its upper
    // bound ("1,5 ≤ Σ.Ε. < 3"); the last band has only its lower bound, turned around.
    const QString fromLower = goesAbove ? u"≤"_s : u"<"_s;
    const QString toUpper = goesAbove ? u"<"_s : u"≤"_s;
    const QString overLast = goesAbove ? u"≥"_s : u">"_s;
    const QChar keep(0x00A0); // a sign stays on the line of the bound after it
    QStringList headings;
    for (qsizetype i = 0; i < bounds.size(); ++i) {
        const QString upper = toUpper + keep + bounds[i];
        headings << (i == 0 ? measure + u' ' + upper
                            : bounds[i - 1] + u' ' + fromLower + u' ' + measure + u' ' + upper);
    }
    if (!bounds.isEmpty())
        headings << measure + u' ' + overLast + keep + bounds.last();
    return headings;
}

QStringList YearBandHeadings(const QList<int>& lastYears) {
    QStringList headings;
    int first = 1;
    for (int last : lastYears) {
        headings << u"%1 - %2 χρόνια"_s.arg(first).arg(last);
        first = last + 1;
    }
    headings << u"%1 χρόνια και άνω"_s.arg(first);
    return headings;
}
