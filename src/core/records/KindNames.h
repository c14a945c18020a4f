#pragma once

#include <QString>
#include <QStringList>

// Names of the sheet kinds, as the lists, the summaries and the property descriptions print
// them, and the printed suffix of an ownership kind.

// A table of names indexed by sheet kind: the ΦΥΑΑ tables by the kinds 1 to 5, the Κ tables by
// 11 to 19. A kind outside the table gives an empty text.
struct KindNameTable {
    qint32 firstKind;
    QStringList names;

    QString operator[](qint32 kind) const {
        const qint64 i = qint64(kind) - firstKind;
        return i >= 0 && i < names.size() ? names[i] : QString();
    }
};

extern const KindNameTable FyaaKindNames;
extern const KindNameTable FyaaKindShortNames;
extern const KindNameTable KapaKindNames;
extern const KindNameTable KapaKindShortNames;
extern const KindNameTable KapaKindDescrNames;
extern const KindNameTable KapaKindArticleNames;

// "(Π.Κ.)" full ownership, "(Ψ.Κ.)" bare ownership, "(Επικαρπία)" usufruct; every other kind
// (those with a legal person among them) prints nothing. An empty text is kind 0.
QString KyriotitaSuffix(const QString& kindText);
QString KyriotitaSuffixOf(qint32 kind);
