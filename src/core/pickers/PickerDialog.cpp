#include "PickerDialog.h"

#include <QDialog>
#include <QLineEdit>

bool ApplyGridKey(const TGridKeyAction& action, QDialog& dialog, QLineEdit& search) {
    switch (action.What) {
    case TGridKey::Pass:
        return false;
    case TGridKey::Swallow:
        return true;
    case TGridKey::ClearSearch:
        search.clear();
        return false;
    case TGridKey::Choose:
        dialog.accept();
        return true;
    case TGridKey::Close:
        dialog.reject();
        return true;
    case TGridKey::Search:
        search.setText(search.text() + action.Char);
        return true;
    }
    return false;
}
