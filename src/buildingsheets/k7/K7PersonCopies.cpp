/*
 * Clears the K7 record's copy places, then copies each person's ownership kind, age, share, value
 * and share value from the person slots into those places. Persons are numbered from 1 up to
 * PersonCount.
 */
#include "K7PersonCopies.h"

#include "core/records/KapaLayout.h"
#include "core/widgets/KVEditsRules.h"
#include "platform/record/RecordImage.h"

namespace K7 {

void WritePersonCopies(RecordImage& image) {
    namespace L = KapaLayout;
    namespace C = KapaLayout::K7;
    image.Clear(C::PersonCopies);
    for (int p = 1; p <= L::PersonCount; ++p) {
        // Each slot starts SheetPerson::Size fields after the one before it. For example, person 3
        // starts at Persons + 2 × Size.
        const int slot = L::Persons + SheetPerson::Size * (p - 1);
        image.Set(At(C::KindAge(p), C::CopyKyriotita),
                  QString::number(image.Get(At(slot, SheetPerson::Kyriotita))));
        image.Set(At(C::KindAge(p), C::CopyAge),
                  KVEditsRules::IntText(image.Get(At(slot, SheetPerson::Age))));
        image.Set(At(C::Shares(p), C::CopyPososto), image.Get(At(slot, SheetPerson::Pososto)));
        image.Set(At(C::Shares(p), C::CopyAxia), image.Get(At(slot, SheetPerson::Axia)));
        image.Set(At(C::Shares(p), C::CopyAxiaMeridioy),
                  image.Get(At(slot, SheetPerson::AxiaMeridioy)));
    }
}

} // namespace K7
