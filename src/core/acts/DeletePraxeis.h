#pragma once

#include "core/acts/PraxeisListForm.h"

class QPushButton;

// The delete list: closes with OK only after its two questions are answered Yes.
class TfiDeletePraxeis : public PraxeisListForm {
    Q_OBJECT
public:
    explicit TfiDeletePraxeis(QWidget* parent = nullptr);

    QPushButton* btDeletePraxi = nullptr;

private:
    void btDeletePraxiClick();
};
