#pragma once

// The windows that the core docks or opens without knowing them, registered with it once at
// start-up, before the main window is made.
void RegisterForms();
