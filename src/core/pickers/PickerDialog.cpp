/*
 * Turns a picker grid key action into its effect on the dialog and search box, and reports whether
 * the key was used up.
 */
#include "PickerDialog.h"

#include <QDialog>
#include <QLineEdit>
#include <algorithm>

bool ApplyGridKey(const GridKeyAction& action, QDialog& dialog, QLineEdit& search) {
    switch (action.What) {
    case GridKeyEffect::Pass:
        return false;
    case GridKeyEffect::Swallow:
        return true;
    // Clearing returns false so the key still reaches its usual handler.
    case GridKeyEffect::ClearSearch:
        search.clear();
        return false;
    case GridKeyEffect::Choose:
        dialog.accept();
        return true;
    case GridKeyEffect::Close:
        dialog.reject();
        return true;
    case GridKeyEffect::Search:
        search.setText(search.text() + action.Char);
        return true;
    case GridKeyEffect::Shorten:
        // Removes the last character; on an empty box min gives 0 and nothing is removed.
        search.setText(search.text().chopped(std::min<qsizetype>(1, search.text().size())));
        return true;
    }
    return false;
}
