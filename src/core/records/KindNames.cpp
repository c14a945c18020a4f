/*
 * Defines the kind-name tables declared in the header and the printed suffix of an ownership kind.
 * Each table's firstKind is the kind of its first name, so lookup subtracts it: the ΦΥΑΑ tables
 * hold five names for kinds 1 to 5, the Κ tables nine names for kinds 11 to 19. KyriotitaSuffix
 * parses the kind text and hands the number to KyriotitaSuffixOf.
 */
#include "KindNames.h"

// clang-format off
const KindNameTable FyaaKindNames{1, {
    QStringLiteral("Κατοικία - Διαμέρισμα"),
    QStringLiteral("Επαγγελματική στέγη"),
    QStringLiteral("Οικόπεδο"),
    QStringLiteral("Αποθήκη"),
    QStringLiteral("Θέση στάθμευσης"),
}};

const KindNameTable FyaaKindShortNames{1, {
    QStringLiteral("Κατοικία"),
    QStringLiteral("Επαγγ. στέγη"),
    QStringLiteral("Οικόπεδο"),
    QStringLiteral("Αποθήκη"),
    QStringLiteral("Θέση σταθ."),
}};

// The four Κ tables list their names in the same kind order, so one kind picks matching entries
// across them. For example, kind 14 is index 3 in each. Kind 20 falls past the nine names and
// gives an empty text.
const KindNameTable KapaKindNames{11, {
    QStringLiteral("Κατοικία πλήν Μονοκατοικίας"),
    QStringLiteral("Μονοκατοικία"),
    QStringLiteral("Επαγγελματική στέγη"),
    QStringLiteral("Σταθμοί Αυτοκινήτων - Βιομηχανικά κτίρια"),
    QStringLiteral("Γεωργικά κτίρια - Αποθήκες"),
    QStringLiteral("Ξενοδοχεία - Νοσηλευτήρια"),
    QStringLiteral("Εκπαιδευτήρια"),
    QStringLiteral("Αθλητικές Εγκαταστάσεις"),
    QStringLiteral("Κτιρία που δεν υπάγονται σε κάποια κατηγορία"),
}};

const KindNameTable KapaKindShortNames{11, {
    QStringLiteral("Κατοικία"),
    QStringLiteral("Μονοκατοικία"),
    QStringLiteral("Επαγγ. στέγη"),
    QStringLiteral("Σταθμοί - Βιομηχανικά"),
    QStringLiteral("Γεωργικά - Αποθήκες"),
    QStringLiteral("Ξενοδοχεία - Νοσηλευτήρια"),
    QStringLiteral("Εκπαιδευτήρια"),
    QStringLiteral("Αθλ. Εγκαταστάσεις"),
    QStringLiteral("Λοιπά Κτιρία"),
}};

const KindNameTable KapaKindDescrNames{11, {
    QStringLiteral("Κατοικία"),
    QStringLiteral("Μονοκατοικία"),
    QStringLiteral("Επαγγ. στέγη"),
    QStringLiteral("Βιομηχανικό κτήριο / Σταθμός αυτοκινήτων"),
    QStringLiteral("Αποθήκη"),
    QStringLiteral("Ξενοδοχείο"),
    QStringLiteral("Εκπαιδευτήρια"),
    QStringLiteral("Αθλήτικές Εγκαταστάσεις"),
    QStringLiteral("Ειδικό κτήριο"),
}};

const KindNameTable KapaKindArticleNames{11, {
    QStringLiteral("Η κατοικία"),
    QStringLiteral("Η μονοκατοικία"),
    QStringLiteral("Η επαγγ. στέγη"),
    QStringLiteral("Το κτήριο / Ο Σταθμός αυτοκινήτων"),
    QStringLiteral("Η αποθήκη"),
    QStringLiteral("Το ξενοδοχείο"),
    QStringLiteral("Τα εκπαιδευτήρια"),
    QStringLiteral("Οι Αθλ. Εγκαταστάσεις"),
    QStringLiteral("Το Κτήριο"),
}};
// clang-format on

QString KyriotitaSuffixOf(qint32 kind) {
    // Only kinds 0 to 2 have a suffix. Any other value, negative ones included, returns an empty
    // string.
    switch (kind) {
    case 0:
        return QStringLiteral("(Π.Κ.)");
    case 1:
        return QStringLiteral("(Ψ.Κ.)");
    case 2:
        return QStringLiteral("(Επικαρπία)");
    default:
        return {};
    }
}

QString KyriotitaSuffix(const QString& kindText) {
    // An empty text counts as kind 0, so it prints "(Π.Κ.)".
    if (kindText.isEmpty())
        return KyriotitaSuffixOf(0);
    // The callers pass whole numbers only; anything else prints no suffix.
    bool ok = false;
    // "2" parses and prints "(Επικαρπία)". "7" parses but reaches the default case and prints
    // nothing.
    const qint32 kind = kindText.toInt(&ok);
    return ok ? KyriotitaSuffixOf(kind) : QString();
}
