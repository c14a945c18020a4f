/*
 * Checks act ids and derives an act's folder from its id. It also fills CurPraxi from the acts
 * table's current row after validating the id and three date fields. Nothing in CurPraxi changes
 * until every check passes.
 */
#include "Praxi.h"

#include <QDate>

#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "platform/services/Clock.h"

using namespace Qt::StringLiterals;

bool IsActId(const QString& id) {
    if (id.size() != 9)
        return false;
    for (const QChar c : id) {
        // Compares against ASCII digits only, so digits from other scripts fail; "12345678A" fails
        // here, while "12345678" already fails on its length.
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString ActIdProblem(const QString& id) {
    return IsActId(id) ? QString()
                       : u"ο κωδικός της \"%1\" δεν είναι έγκυρος (εννέα ψηφία)."_s.arg(id);
}

QString ActFolder(const QString& id) {
    return IsActId(id) ? u"DATA\\"_s + id + u'\\' : QString();
}

bool LoadCurPraxi(QString* why) {
    const Table& t = Files().tblPraxeis;
    const QString id = t.FieldByName(u"IlvaroID"_s).AsString();
    const auto refuse = [why](const QString& reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (const QString problem = ActIdProblem(id); !problem.isEmpty())
        return refuse(problem);
    const auto isDate = [](const QString& s) {
        return QDate::fromString(s, u"yyyy/MM/dd"_s).isValid();
    };
    const struct {
        const char* field;
        bool mayBeEmpty;
        QString what;
    } dates[] = {
        {"IlvaroCrDate", false, u"η ημερομηνία δημιουργίας της"_s},
        {"AxiesCalcDate", true, u"η ημερομηνία υπολογισμού αξιών της"_s},
        {"SymbDate", true, u"η ημερομηνία του συμβολαίου της"_s},
    };
    for (const auto& d : dates) {
        const QString value = t.FieldByName(QLatin1String(d.field)).AsString();
        // An empty value passes only in fields marked mayBeEmpty, so a creation date must always
        // parse; a value that is present fails if QDate rejects it, such as month 13.
        if (!(d.mayBeEmpty && value.isEmpty()) && !isDate(value))
            return refuse(u"%1 \"%2\" δεν είναι έγκυρη ημερομηνία."_s.arg(d.what, value));
    }
    TPraxiRec& p = Core().CurPraxi;
    // Clearing first keeps fields not set below from carrying over from the act that was open
    // before.
    p.Clear();
    p.SetCrDate(t.FieldByName(u"IlvaroCrDate"_s).AsString());
    p.SetIlvaroID(id);
    p.SetFolder(ActFolder(id));
    p.SetDescr(t.FieldByName(u"IlvaroDescr"_s).AsString());
    p.SetAxiesToDate(t.FieldByName(u"AxiesToDate"_s).AsInteger() != 0);
    // With AxiesToDate set, the stored valuation date is ignored and today's date is used instead,
    // in the same stored form.
    p.SetAxiesCalcDate(p.AxiesToDate() ? Today().toString(u"yyyy/MM/dd"_s)
                                       : t.FieldByName(u"AxiesCalcDate"_s).AsString());
    p.SetSymbNo(t.FieldByName(u"SymbNo"_s).AsInteger());
    p.SetSymbDate(t.FieldByName(u"SymbDate"_s).AsString());
    return true;
}
