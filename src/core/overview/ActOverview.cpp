/*
 * Reads the open act's saved sheets and declarations from six tables into two lists, and loads a
 * chosen entry back into its record. TableOf maps each source to its module component, table
 * definition, key field and loader. OpenSource and ReadRows open a separate Table on that
 * component's file. ReadOverviewLists walks the sources in a fixed order and reports progress;
 * LoadOverviewItem reopens the entry's table, finds its row and hands the table to the source's
 * loader.
 */
#include "ActOverview.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/records/Entypa.h"
#include "platform/base/Paths.h"
#include "platform/table/Table.h"

using namespace Qt::StringLiterals;

namespace {

// hasKind means the table is searched by EntType and key together, as for ΦΥΑΑ and Κ; keyField
// names the field that holds the row's key.
struct SourceTable {
    const OfficeTable& component;
    const TableDef& def;
    bool hasKind;
    QString keyField;
    bool (*load)(const Table&);
};

SourceTable TableOf(EntypoSource source) {
    TfiFiles& f = Files();
    switch (source) {
    case EntypoSource::Fyaa:
        return {f.tblFYAA, FyaaDef(), true, u"AA"_s, LoadFyaaEntypo};
    case EntypoSource::Kapa:
        return {f.tblKapa, KapaDef(), true, u"AA"_s, LoadKapaEntypo};
    case EntypoSource::Aaghs:
        return {f.tblAAGHS, AaghsDef(), false, u"AA"_s, LoadAaghsEntypo};
    case EntypoSource::Fma:
        return {f.tblFMA, FmaDef(), false, u"InCode"_s, LoadFmaEntypo};
    case EntypoSource::Gonik:
        return {f.tblGonikes, GonikDef(), false, u"InCode"_s, LoadGonikEntypo};
    case EntypoSource::Klir:
        break;
    }
    // Klir and any value outside the enum land here.
    return {f.tblKlir, KlirDef(), false, u"InCode"_s, LoadKlirEntypo};
}

// The table of the open act, at the name its module component gives, opened on its own.
bool OpenSource(Table& t, EntypoSource source) {
    const SourceTable s = TableOf(source);
    return t.Open(OfficePath(s.component.TableName()), s.def);
}

void ReadRows(EntypoSource source, const QString& index, std::vector<OverviewItem>& items,
              QStringList& errors) {
    const SourceTable s = TableOf(source);
    Table t;
    // Set before opening, so that the rows come in that index's order.
    t.SetIndexName(index);
    if (!OpenSource(t, source)) {
        // Tables that share a folder the user may not read share its one message.
        if (!errors.contains(t.LastError()))
            errors << t.LastError();
        return;
    }
    // The key and description fields are looked up once; EntType is looked up per row, and only
    // where hasKind.
    const ConstTableField key = t.FieldByName(s.keyField);
    const ConstTableField descr = t.FieldByName(u"EntypoDescr"_s);
    for (t.First(); !t.Eof(); t.Next()) {
        OverviewItem item;
        item.Source = source;
        // Without a kind column, AAGHS rows take AaghsRecord::Kind and declarations take 0.
        item.EntType = s.hasKind                       ? t.FieldByName(u"EntType"_s).AsInteger()
                       : source == EntypoSource::Aaghs ? AaghsRecord::Kind
                                                       : 0;
        item.Key = key.AsInteger();
        item.Caption = descr.AsString();
        item.Picture = OverviewPicture(source, item.EntType);
        items.push_back(item);
    }
}

} // namespace

// Example: a Κ row of kind 13 gives 13 - 6 = 7, which OverviewIcon draws as Κ3 (7 - 4). A kind
// outside its family's range gives -1, and so no icon.
int OverviewPicture(EntypoSource source, qint32 entType) {
    switch (source) {
    case EntypoSource::Fyaa:
        return entType >= 1 && entType <= 5 ? entType - 1 : -1;
    case EntypoSource::Kapa:
        return entType >= 11 && entType <= 19 ? entType - 6 : -1;
    case EntypoSource::Aaghs:
        return 14;
    case EntypoSource::Fma:
        return 15;
    case EntypoSource::Gonik:
        return 16;
    case EntypoSource::Klir:
        return 17;
    }
    return -1;
}

OverviewLists ReadOverviewLists(const std::function<void(int)>& progress) {
    // progress may be empty; step skips the call then.
    const auto step = [&progress](int percent) {
        if (progress)
            progress(percent);
    };
    OverviewLists lists;
    ReadRows(EntypoSource::Fyaa, {}, lists.Properties, lists.Errors);
    step(16);
    ReadRows(EntypoSource::Kapa, {}, lists.Properties, lists.Errors);
    step(33);
    ReadRows(EntypoSource::Aaghs, u"EntypoDescrIdx"_s, lists.Properties, lists.Errors);
    step(49);
    ReadRows(EntypoSource::Fma, {}, lists.TaxForms, lists.Errors);
    step(65);
    ReadRows(EntypoSource::Gonik, {}, lists.TaxForms, lists.Errors);
    step(81);
    ReadRows(EntypoSource::Klir, {}, lists.TaxForms, lists.Errors);
    step(100);
    return lists;
}

bool LoadOverviewItem(const OverviewItem& item) {
    const SourceTable s = TableOf(item.Source);
    Table t;
    if (!OpenSource(t, item.Source))
        return false;
    // ΦΥΑΑ and Κ rows are found by kind and key together, the others by key alone; the loader runs
    // only when the row is found.
    const bool found = s.hasKind ? t.FindKey({item.EntType, item.Key}) : t.FindKey({item.Key});
    return found && s.load(t);
}
