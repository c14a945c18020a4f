#pragma once

#include "core/pickers/PickerKeys.h"

class QDialog;
class QLineEdit;

// Carries out a picker grid's key action on its dialog and search box; true when the key
// was used up.
bool ApplyGridKey(const GridKeyAction& action, QDialog& dialog, QLineEdit& search);
