#include "EntForIndexReader.h"

#include "core/office/Files.h"
#include "core/office/TableDefs.h"
#include "core/state/CoreState.h"
#include "platform/record/RecordImage.h"

using namespace Qt::StringLiterals;

namespace {

// Open, or opened now; a table that cannot be opened is tried again at the next read.
bool Ready(OfficeTable& t) {
    return t.IsOpen() || t.Open();
}

} // namespace

EntForIndexReader::EntForIndexReader()
    : parties_(std::make_unique<OfficeTable>(CustsDef(), Files().tblCust.TableName())) {
    for (DeclKind kind : DeclKinds) {
        const DeclKindDef& def = DefOf(kind);
        kinds_[size_t(kind)] =
            std::make_unique<OfficeTable>(def.tableDef(), def.table().TableName());
    }
}

EntForIndexReader::~EntForIndexReader() = default;

EntForIndex EntForIndexReader::Read(DeclKind kind, qint32 inCode) {
    OfficeTable& t = *kinds_[size_t(kind)];
    // Through a filter on the key: one query reads the image alone, as it is saved now.
    if (!Ready(t) || !t.SetFilter(TableFilter({{u"InCode"_s, FilterOp::Equal, inCode}})))
        return {};
    const std::vector<QVariantList> rows = t.ReadColumns({u"Details"_s});
    if (rows.empty())
        return {};
    const QByteArray bytes = rows.front().front().toByteArray();
    // Of the size of the kind's record: a damaged image shows nothing (opening the declaration
    // tells the user).
    RecordImage image(DeclarationOf(DefOf(kind).action)->image.size());
    if (!image.Assign(bytes) && !bytes.isEmpty())
        return {};
    return IndexOf(kind, std::move(image), [this](RecordImage& shown, const PartySlot& slot) {
        if (Ready(*parties_) && parties_->FindKey({shown.Get(slot.code)}))
            slot.refresh(shown, slot.slot, *parties_, nullptr);
    });
}
