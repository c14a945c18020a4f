/*
 * A QTranslator that answers Qt's own widget texts from a fixed table keyed by context and source
 * text. Install adds one to the application, and Qt then asks translate for each text it shows. An
 * empty answer lets the request pass on to other translators or the English source. Table exposes
 * the same array.
 */
#include "platform/base/QtGreekTexts.h"

#include <QCoreApplication>
#include <cstring>

namespace {

// The texts as Qt 6 asks for them (context, source). A menu's mnemonics stay distinct within it:
// the spin box's menu is the line edit's with its own three entries below.
constexpr QtGreekText kTexts[] = {
    {"QLineEdit", "&Undo", u"&Αναίρεση"},
    {"QLineEdit", "&Redo", u"Επα&νάληψη"},
    {"QLineEdit", "Cu&t", u"Απο&κοπή"},
    {"QLineEdit", "&Copy", u"Αντι&γραφή"},
    {"QLineEdit", "&Paste", u"Ε&πικόλληση"},
    {"QLineEdit", "Delete", u"Διαγραφή"},
    {"QLineEdit", "Select All", u"Επιλογή όλων"},

    {"QWidgetTextControl", "&Undo", u"&Αναίρεση"},
    {"QWidgetTextControl", "&Redo", u"Επα&νάληψη"},
    {"QWidgetTextControl", "Cu&t", u"Απο&κοπή"},
    {"QWidgetTextControl", "&Copy", u"Αντι&γραφή"},
    {"QWidgetTextControl", "Copy &Link Location", u"Αντιγραφή &θέσης συνδέσμου"},
    {"QWidgetTextControl", "&Paste", u"Ε&πικόλληση"},
    {"QWidgetTextControl", "Delete", u"Διαγραφή"},
    {"QWidgetTextControl", "Select All", u"Επιλογή όλων"},

    {"QAbstractSpinBox", "&Select All", u"Επι&λογή όλων"},
    {"QAbstractSpinBox", "&Step up", u"Αύ&ξηση"},
    {"QAbstractSpinBox", "Step &down", u"&Μείωση"},

    {"QScrollBar", "Scroll here", u"Κύλιση εδώ"},
    {"QScrollBar", "Top", u"Αρχή"},
    {"QScrollBar", "Bottom", u"Τέλος"},
    {"QScrollBar", "Page up", u"Προηγούμενη σελίδα"},
    {"QScrollBar", "Page down", u"Επόμενη σελίδα"},
    {"QScrollBar", "Scroll up", u"Κύλιση επάνω"},
    {"QScrollBar", "Scroll down", u"Κύλιση κάτω"},
    {"QScrollBar", "Left edge", u"Αριστερό άκρο"},
    {"QScrollBar", "Right edge", u"Δεξί άκρο"},
    {"QScrollBar", "Page left", u"Σελίδα αριστερά"},
    {"QScrollBar", "Page right", u"Σελίδα δεξιά"},
    {"QScrollBar", "Scroll left", u"Κύλιση αριστερά"},
    {"QScrollBar", "Scroll right", u"Κύλιση δεξιά"},

    // The standard buttons. "OK" stays as the program's own message boxes write it.
    {"QPlatformTheme", "OK", u"OK"},
    {"QPlatformTheme", "Save", u"Αποθήκευση"},
    {"QPlatformTheme", "Save All", u"Αποθήκευση όλων"},
    {"QPlatformTheme", "Open", u"Άνοιγμα"},
    {"QPlatformTheme", "&Yes", u"&Ναι"},
    {"QPlatformTheme", "Yes to &All", u"Ναι σε ό&λα"},
    {"QPlatformTheme", "&No", u"Ό&χι"},
    {"QPlatformTheme", "N&o to All", u"Όχι σε όλ&α"},
    {"QPlatformTheme", "Abort", u"Διακοπή"},
    {"QPlatformTheme", "Retry", u"Επανάληψη"},
    {"QPlatformTheme", "Ignore", u"Παράβλεψη"},
    {"QPlatformTheme", "Close", u"Κλείσιμο"},
    {"QPlatformTheme", "Cancel", u"Άκυρο"},
    {"QPlatformTheme", "Discard", u"Απόρριψη"},
    {"QPlatformTheme", "Help", u"Βοήθεια"},
    {"QPlatformTheme", "Apply", u"Εφαρμογή"},
    {"QPlatformTheme", "Reset", u"Επαναφορά"},
    {"QPlatformTheme", "Restore Defaults", u"Επαναφορά προεπιλογών"},
    // Under a GNOME desktop a few buttons take these instead.
    {"QGnomeTheme", "&OK", u"&OK"},
    {"QGnomeTheme", "&Save", u"&Αποθήκευση"},
    {"QGnomeTheme", "&Cancel", u"&Άκυρο"},
    {"QGnomeTheme", "&Close", u"&Κλείσιμο"},
    {"QGnomeTheme", "Close without Saving", u"Κλείσιμο χωρίς αποθήκευση"},

    {"QMessageBox", "Show Details...", u"Εμφάνιση λεπτομερειών..."},
    {"QMessageBox", "Hide Details...", u"Απόκρυψη λεπτομερειών..."},
};

} // namespace

// The plural count is ignored: each entry has a single form.
QString QtGreekTexts::translate(const char* context, const char* sourceText,
                                const char* disambiguation, int) const {
    // The table holds no disambiguations, so a request that carries one is never matched and falls
    // through. A null context or source gives an empty answer.
    if (!context || !sourceText || (disambiguation && *disambiguation))
        return {};
    for (const QtGreekText& text : kTexts) {
        // A linear scan with strcmp, which is exact and case-sensitive. That is why "&OK" under
        // QGnomeTheme and "OK" under QPlatformTheme are separate entries. The first matching pair
        // wins.
        if (std::strcmp(text.Context, context) == 0 && std::strcmp(text.Source, sourceText) == 0)
            return QString::fromUtf16(text.Greek);
    }
    return {};
}

// A view over the static array itself, valid for the program's whole life.
std::span<const QtGreekText> QtGreekTexts::Table() {
    return kTexts;
}

void QtGreekTexts::Install() {
    // The application instance is the parent, so the translator is deleted with it. Each call
    // installs one more translator.
    QCoreApplication::installTranslator(new QtGreekTexts(QCoreApplication::instance()));
}
