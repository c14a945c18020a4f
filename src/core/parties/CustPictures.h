#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the parties windows, drawn here, so no picture files are shipped.

// A natural person (a bust) or, with legal set, a legal person (an office building).
QPixmap PartyPicture(bool legal, int size);
// The small look-up picture beside a box (a magnifying glass).
QIcon FindPicture();
// The small picture that opens the tax-office list (a list on a card).
QIcon ListPicture();
