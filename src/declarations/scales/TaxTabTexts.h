#pragma once

#include <QString>

#include "platform/record/RecordFields.h"

class RecordImage;

// How the gift's and the inheritance's tax tabs show the texts a declaration stored for them,
// once it is reopened.

namespace TaxTabTexts {

// A radio group's stored item; an empty text, or one naming no item, leaves the group at its
// first item, as a new declaration shows it.
int Choice(const RecordImage& image, TextField field, int items);

// A flag text ticks its box only when it is exactly "1".
bool Ticked(const RecordImage& image, TextField flag);

// An amount box shows a stored amount with its thousand dots, whether or not they were stored.
QString ShownAmount(const RecordImage& image, TextField field);

} // namespace TaxTabTexts
