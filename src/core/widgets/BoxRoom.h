#pragma once

class QLineEdit;

// A box keeps room for the longest value it can hold, so that a layout short of room wraps a
// caption or scrolls rather than showing a box cut to ",00". Its longest value is what its kind
// shows at its capacity: a number box the largest number its field takes ("999.999.999,99"), a
// date box a date, a whole-number box its digits, a text box its capacity up to a sensible
// length, beyond which the text scrolls in the box. Call once the box's capacity and decimals
// are set.
void KeepRoomForLongestValue(QLineEdit* box);
