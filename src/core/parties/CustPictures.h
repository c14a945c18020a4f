#pragma once

#include <QIcon>
#include <QPixmap>
#include <array>

// The pictures of the parties windows, drawn here, so no picture files are shipped.

// A natural person (a bust) or, with legal set, a legal person (an office building).
QPixmap PartyPicture(bool legal, int size);
// The small look-up picture beside a box (a magnifying glass).
QIcon FindPicture();
// The small picture that opens the tax-office list (a list on a card).
QIcon ListIcon();

// The pictures of a party slot's four buttons: find, add, edit and clear. Made once for the run
// (every form has several slots, and the standard ones are decoded from image files) and freed
// with the application.
const std::array<QIcon, 4>& PartyButtonIcons();
