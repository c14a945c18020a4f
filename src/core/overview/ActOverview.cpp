#include "ActOverview.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

struct SourceTable {
    const OfficeTable& component;
    const TableDef& def;
    bool hasKind;
    QString keyField;
    bool (*load)(const Table&);
};

SourceTable TableOf(TEntypoSource source) {
    TfiFiles& f = Files();
    switch (source) {
    case TEntypoSource::Fyaa:
        return {f.tblFYAA, FyaaDef(), true, u"AA"_s, LoadFyaaEntypo};
    case TEntypoSource::Kapa:
        return {f.tblKapa, KapaDef(), true, u"AA"_s, LoadKapaEntypo};
    case TEntypoSource::Aaghs:
        return {f.tblAAGHS, AaghsDef(), false, u"AA"_s, LoadAaghsEntypo};
    case TEntypoSource::Fma:
        return {f.tblFMA, FmaDef(), false, u"InCode"_s, LoadFmaEntypo};
    case TEntypoSource::Gonik:
        return {f.tblGonikes, GonikDef(), false, u"InCode"_s, LoadGonikEntypo};
    case TEntypoSource::Klir:
        break;
    }
    return {f.tblKlir, KlirDef(), false, u"InCode"_s, LoadKlirEntypo};
}

// The table of the open act, at the name its module component gives, opened on its own.
bool OpenSource(Table& t, TEntypoSource source) {
    const SourceTable s = TableOf(source);
    return t.Open(OfficePath(s.component.TableName()), s.def);
}

void ReadRows(TEntypoSource source, const QString& index, std::vector<TOverviewItem>& items,
              QStringList& errors) {
    const SourceTable s = TableOf(source);
    Table t;
    t.SetIndexName(index);
    if (!OpenSource(t, source)) {
        errors << t.LastError();
        return;
    }
    const ConstTableField key = t.FieldByName(s.keyField);
    const ConstTableField descr = t.FieldByName(u"EntypoDescr"_s);
    for (t.First(); !t.Eof(); t.Next()) {
        TOverviewItem item;
        item.Source = source;
        item.EntType = s.hasKind                        ? t.FieldByName(u"EntType"_s).AsInteger()
                       : source == TEntypoSource::Aaghs ? AaghsRecord::Kind
                                                        : 0;
        item.Key = key.AsInteger();
        item.Caption = descr.AsString();
        item.Picture = OverviewPicture(source, item.EntType);
        items.push_back(item);
    }
}

} // namespace

int OverviewPicture(TEntypoSource source, qint32 entType) {
    switch (source) {
    case TEntypoSource::Fyaa:
        return entType >= 1 && entType <= 5 ? entType - 1 : -1;
    case TEntypoSource::Kapa:
        return entType >= 11 && entType <= 19 ? entType - 6 : -1;
    case TEntypoSource::Aaghs:
        return 14;
    case TEntypoSource::Fma:
        return 15;
    case TEntypoSource::Gonik:
        return 16;
    case TEntypoSource::Klir:
        return 17;
    }
    return -1;
}

TOverviewLists ReadOverviewLists(const std::function<void(int)>& progress) {
    const auto step = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    TOverviewLists lists;
    ReadRows(TEntypoSource::Fyaa, {}, lists.Properties, lists.Errors);
    step(16);
    ReadRows(TEntypoSource::Kapa, {}, lists.Properties, lists.Errors);
    step(33);
    ReadRows(TEntypoSource::Aaghs, u"EntypoDescrIdx"_s, lists.Properties, lists.Errors);
    step(49);
    ReadRows(TEntypoSource::Fma, {}, lists.TaxForms, lists.Errors);
    step(65);
    ReadRows(TEntypoSource::Gonik, {}, lists.TaxForms, lists.Errors);
    step(81);
    ReadRows(TEntypoSource::Klir, {}, lists.TaxForms, lists.Errors);
    step(100);
    return lists;
}

bool LoadOverviewItem(const TOverviewItem& item) {
    const SourceTable s = TableOf(item.Source);
    Table t;
    if (!OpenSource(t, item.Source))
        return false;
    const bool found = s.hasKind ? t.FindKey({item.EntType, item.Key}) : t.FindKey({item.Key});
    return found && s.load(t);
}
