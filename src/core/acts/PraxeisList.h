#pragma once

#include "core/acts/PraxeisListForm.h"

class QPushButton;

// The open list: closes with OK on its button, a double click on the grid or Enter in the
// search box.
class TfiPraxeisList : public PraxeisListForm {
    Q_OBJECT
public:
    explicit TfiPraxeisList(QWidget* parent = nullptr);

    QPushButton* btSelectPraxi = nullptr;
};
