#include "FinishedDialog.h"

#include "core/widgets/BoxExit.h"

void FinishedDialog::accept() {
    RunFinished(this, [this] { QDialog::accept(); });
}
