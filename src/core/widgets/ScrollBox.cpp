#include "ScrollBox.h"

#include <QScrollArea>

QScrollArea* NewScrollBox(QWidget* parent, QWidget* content) {
    auto* area = new QScrollArea(parent);
    area->setWidgetResizable(true);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus);
    if (content)
        area->setWidget(content);
    return area;
}
