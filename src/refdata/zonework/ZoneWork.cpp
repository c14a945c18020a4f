/*
 * These are the TZoneWorkRec accessors written over typed field descriptors and RecordImage's Get,
 * Set and Clear. The zone and SAO keys also keep a memo: each read or write stores a copy of the
 * key's bytes with the decoded fields, and a later read whose bytes still match returns those
 * fields without decoding new strings. Since the match is on bytes, any change to them, whether by
 * Clear, SetLocation, a setter or a direct write to Image, makes the next read decode again. Slots
 * and rows are decoded every time.
 */
#include "ZoneWork.h"

#include <algorithm>

#include "platform/record/Cp1253.h"

namespace {

// The keys' fields and the rows' fields where they lie in the working record.
template <class Field> Field InZoneKey(Field f) {
    // Places a field given relative to the key at the key's own offset in the record.
    return At(LocationLayout::ZoneKey.offset, f);
}
template <class Field> Field InSAOKey(Field f) {
    return At(LocationLayout::SAOKey.offset, f);
}

// Whether the record keeps the text as it is: not cut, every letter in the code page.
bool Kept(const QString& text, int capacity) {
    // Both tests are needed: a longer text would be cut to its width, and a letter outside code
    // page 1253 would read back changed, so the fields read back would differ from those written.
    return text.size() <= capacity && std::all_of(text.cbegin(), text.cend(),
                                                  [](QChar c) { return Cp1253Holds(c.unicode()); });
}

template <typename Memo> bool Recall(const RecordImage& image, BytesField f, const Memo& memo) {
    const char* at = image.bytes().constData() + f.offset;
    // An unknown memo never matches. A known one matches only if every byte of the key is as it
    // was stored, since the memo holds exactly the key's size.
    return memo.known && std::equal(memo.bytes.begin(), memo.bytes.end(), at);
}

// written: the fields were just set. Read fields may come from bytes the setter would not
// write (a name's length beyond its width, bytes after it, a byte the code page leaves out).
template <typename Fields, typename Memo>
void Remember(const RecordImage& image, BytesField f, const Fields& fields, Memo& memo,
              bool written) {
    const char* at = image.bytes().constData() + f.offset;
    std::copy_n(at, memo.bytes.size(), memo.bytes.begin());
    memo.fields = fields;
    memo.known = true;
    memo.written = written;
}

} // namespace

void TZoneWorkRec::SetLocation(const QByteArray& location) {
    Q_ASSERT(location.size() == LocationLayout::Size);
    Image.Set(ZoneWorkLayout::Location, location);
}

void TZoneWorkRec::ClearResults() {
    Image.Clear(LocationLayout::Results);
}

ZoneKeyFields TZoneWorkRec::ZoneKey() const {
    using namespace ZoneKeyLayout;
    // A match means the bytes have not changed since the memo was taken, so its fields are what
    // decoding would give.
    if (Recall(Image, LocationLayout::ZoneKey, zoneKey_))
        return zoneKey_.fields;
    ZoneKeyFields key;
    key.DimCode = Image.Get(InZoneKey(DimCode));
    key.Zone = Image.Get(InZoneKey(Zone));
    key.Code = Image.Get(InZoneKey(Code));
    key.Linear = Image.Get(InZoneKey(Linear));
    key.ZonePrice = Image.Get(InZoneKey(Price));
    key.ZSE = Image.Get(InZoneKey(ZSE));
    key.ZSO = Image.Get(InZoneKey(ZSO));
    key.TSO = Image.Get(InZoneKey(TSO));
    // Marked as read, so SetZoneKey will not skip a write on the strength of this memo.
    Remember(Image, LocationLayout::ZoneKey, key, zoneKey_, false);
    return key;
}

void TZoneWorkRec::SetZoneKey(const ZoneKeyFields& key) {
    using namespace ZoneKeyLayout;
    // A look-up often writes back the key it has just read.
    if (zoneKey_.written && Recall(Image, LocationLayout::ZoneKey, zoneKey_) &&
        zoneKey_.fields == key)
        return;
    // Reached when the memo comes from a read, the bytes have changed, or the key differs. If a
    // text will not read back as given, no memo is kept and the next ZoneKey decodes afresh.
    Image.Clear(LocationLayout::ZoneKey);
    Image.Set(InZoneKey(DimCode), key.DimCode);
    Image.Set(InZoneKey(Zone), key.Zone);
    Image.Set(InZoneKey(Code), key.Code);
    Image.Set(InZoneKey(Linear), key.Linear);
    Image.Set(InZoneKey(Price), key.ZonePrice);
    Image.Set(InZoneKey(ZSE), key.ZSE);
    Image.Set(InZoneKey(ZSO), key.ZSO);
    Image.Set(InZoneKey(TSO), key.TSO);
    // Read back, the key gives the same unless a text is cut or changed by the code page.
    if (Kept(key.Zone, Zone.capacity) && Kept(key.Linear, Linear.capacity))
        Remember(Image, LocationLayout::ZoneKey, key, zoneKey_, true);
}

SAOKeyFields TZoneWorkRec::SAOKey() const {
    using namespace SAOKeyLayout;
    if (Recall(Image, LocationLayout::SAOKey, saoKey_))
        return saoKey_.fields;
    SAOKeyFields key;
    key.DimCode = Image.Get(InSAOKey(DimCode));
    key.SAO = Image.Get(InSAOKey(SAO));
    key.Code = Image.Get(InSAOKey(Code));
    key.SAOPrice = Image.Get(InSAOKey(Price));
    Remember(Image, LocationLayout::SAOKey, key, saoKey_, false);
    return key;
}

void TZoneWorkRec::SetSAOKey(const SAOKeyFields& key) {
    using namespace SAOKeyLayout;
    // The write is skipped only over bytes the setter itself produced for equal fields; a memo
    // taken by SAOKey never skips it.
    if (saoKey_.written && Recall(Image, LocationLayout::SAOKey, saoKey_) && saoKey_.fields == key)
        return;
    Image.Clear(LocationLayout::SAOKey);
    Image.Set(InSAOKey(DimCode), key.DimCode);
    Image.Set(InSAOKey(SAO), key.SAO);
    Image.Set(InSAOKey(Code), key.Code);
    Image.Set(InSAOKey(Price), key.SAOPrice);
    if (Kept(key.SAO, SAO.capacity))
        Remember(Image, LocationLayout::SAOKey, key, saoKey_, true);
}

TZoneSlot TZoneWorkRec::Slot(int row, int slot) const {
    using namespace ZoneSlotLayout;
    // Row 2, slot 1 starts at 722 + 154 + 29 = 905.
    const int o = ZoneWorkLayout::Slot(row, slot);
    TZoneSlot s;
    s.Name = Image.Get(At(o, Name));
    s.Linear = Image.Get(At(o, Linear));
    s.Price = Image.Get(At(o, Price));
    s.SE = Image.Get(At(o, SE));
    s.Mark = Image.Get(At(o, Mark));
    s.SO = Image.Get(At(o, SO));
    s.TSO = Image.Get(At(o, TSO));
    return s;
}

void TZoneWorkRec::SetSlot(int row, int slot, const TZoneSlot& s) {
    using namespace ZoneSlotLayout;
    const int o = ZoneWorkLayout::Slot(row, slot);
    // Zeroes the slot's 29 bytes first, so no byte outside the written fields keeps an old value.
    Image.Clear(BytesField{o, Size});
    Image.Set(At(o, Name), s.Name);
    Image.Set(At(o, Linear), s.Linear);
    Image.Set(At(o, Price), s.Price);
    Image.Set(At(o, SE), s.SE);
    Image.Set(At(o, Mark), s.Mark);
    Image.Set(At(o, SO), s.SO);
    Image.Set(At(o, TSO), s.TSO);
}

TFrontageRow TZoneWorkRec::Row(int row) const {
    using namespace FrontageRowLayout;
    const int o = ZoneWorkLayout::Row(row);
    TFrontageRow r;
    // The slots take 4 x 29 = 116 bytes, where the row's SE begins.
    for (int s = 0; s < 4; ++s)
        r.Slots[s] = Slot(row, s);
    r.SE = Image.Get(At(o, SE));
    r.BlockCode = Image.Get(At(o, Block));
    r.SAO = Image.Get(At(o, SAO));
    r.TSAO = Image.Get(At(o, TSAO));
    r.SAO2 = Image.Get(At(o, SAO2));
    r.TSAO2 = Image.Get(At(o, TSAO2));
    return r;
}

void TZoneWorkRec::SetRow(int row, const TFrontageRow& r) {
    using namespace FrontageRowLayout;
    const int o = ZoneWorkLayout::Row(row);
    // Zeroes all 154 bytes of the row; each SetSlot then zeroes its own slot again before writing
    // it.
    Image.Clear(BytesField{o, Size});
    for (int s = 0; s < 4; ++s)
        SetSlot(row, s, r.Slots[s]);
    Image.Set(At(o, SE), r.SE);
    Image.Set(At(o, Block), r.BlockCode);
    Image.Set(At(o, SAO), r.SAO);
    Image.Set(At(o, TSAO), r.TSAO);
    Image.Set(At(o, SAO2), r.SAO2);
    Image.Set(At(o, TSAO2), r.TSAO2);
}

void TZoneWorkRec::ClearRows() {
    // Rows spans 6 x 154 bytes from 722 and ends at 1646, where GridFocus lies, so the focus flag
    // is kept.
    Image.Clear(ZoneWorkLayout::Rows);
}
