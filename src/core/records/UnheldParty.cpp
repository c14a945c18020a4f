/*
 * Records each register field once, together with its unheld characters, and ignores texts that
 * have none.
 */
#include "UnheldParty.h"

#include "core/common/CodePage.h"

void UnheldParty::Note(const QString& field, const QString& text) {
    const QString chars = UnheldChars(text);
    if (chars.isEmpty())
        return;
    for (const auto& f : fields) {
        if (f.first == field)
            return;
    }
    fields.append({field, chars});
}
