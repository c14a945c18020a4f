#pragma once

#include <QString>

class KVEditBase;
class QWidget;

// The largest figure a number box takes, as it shows it.
QString LargestFigure(const KVEditBase* box);
// What stops a save or print at a figure that cannot be kept: said told, with what the stop
// means, then box in view with the keyboard and its text chosen.
void TellFigureNotKept(QWidget* box, const QString& said);

// Before a form is stored or printed: true when every number box of form holds the figure the
// program last gave it; else false, with a message naming the first box (in focus order) that
// was left empty because its figure did not fit (KVEditBase::Unshown), and that box shown. The
// sheet's parts name their own boxes first (SheetPart::CanStore); this holds for every other.
bool UnshownFiguresTold(QWidget* form);
