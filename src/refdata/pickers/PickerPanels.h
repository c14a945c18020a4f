#pragma once

#include <QList>
#include <QStringList>

#include "core/pickers/PickerForm.h"

class QGroupBox;
class QLineEdit;
class QWidget;

// The detail panel of the place pickers: read-only boxes with their captions, named.
struct DetailBox {
    const char* name;
    QString caption;
};
QGroupBox* MakeDetailPanel(QWidget* parent, const QList<DetailBox>& boxes, QList<QLineEdit*>* edits,
                           int perRow = 3);

// The shape of the place pickers: their title, search captions and select button, and the
// search columns of the community, the municipality and the regional unit, tried in that
// order, the first two ticked.
PickerForm::Shape PlaceShape(int dimEnotita, int dimos, int perEnotita);
