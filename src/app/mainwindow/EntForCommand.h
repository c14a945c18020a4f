#pragma once

// The main window's "Ευρετήριο δηλώσεων φορολογίας": an act without a saved declaration is
// told so; otherwise the list of the act's declarations, and the one chosen there reopened
// docked through its kind's reopen (loaded, its tax computed, unchanged).
void lbLoadEntForologiasClick();
