#pragma once

#include "core/acts/PraxeisListForm.h"

// The delete list: closes with OK only after its two questions are answered Yes.
class TfiDeletePraxeis : public PraxeisListForm {
    Q_OBJECT
public:
    explicit TfiDeletePraxeis(QWidget* parent = nullptr);

private:
    void btDeletePraxiClick();
};
