#pragma once

#include <QString>

// The printed pages of the tax declarations and their assessment notes, built into the
// resources: the path to load page name ("FMA_1", "EKAFMA") from.
QString DeclarationPagePath(const QString& name);
