#include "Praxi.h"

#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "platform/services/Clock.h"

using namespace Qt::StringLiterals;

bool IsActId(const QString& id) {
    if (id.size() != 9)
        return false;
    for (const QChar c : id) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString ActFolder(const QString& id) {
    return IsActId(id) ? u"DATA\\"_s + id + u'\\' : QString();
}

bool LoadCurPraxi() {
    const Table& t = Files().tblPraxeis;
    const QString id = t.FieldByName(u"IlvaroID"_s).AsString();
    if (!IsActId(id))
        return false;
    TPraxiRec& p = Core().CurPraxi;
    p.Clear();
    p.SetCrDate(t.FieldByName(u"IlvaroCrDate"_s).AsString());
    p.SetIlvaroID(id);
    p.SetFolder(ActFolder(id));
    p.SetDescr(t.FieldByName(u"IlvaroDescr"_s).AsString());
    p.SetAxiesToDate(t.FieldByName(u"AxiesToDate"_s).AsInteger() != 0);
    p.SetAxiesCalcDate(p.AxiesToDate() ? Today().toString(u"yyyy/MM/dd"_s)
                                       : t.FieldByName(u"AxiesCalcDate"_s).AsString());
    p.SetSymbNo(t.FieldByName(u"SymbNo"_s).AsInteger());
    p.SetSymbDate(t.FieldByName(u"SymbDate"_s).AsString());
    return true;
}
