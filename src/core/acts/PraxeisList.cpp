#include "PraxeisList.h"

#include <QPushButton>
#include <QTableView>

#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

TfiPraxeisList::TfiPraxeisList(QWidget* parent) : PraxeisListForm(parent) {
    setObjectName(u"fiPraxeisList"_s);
    QPushButton* btSelectPraxi =
        AddActionButton(u"btSelectPraxi"_s, u"Άνοιγμα της τρέχουσας πράξης"_s);
    connect(btSelectPraxi, &QPushButton::clicked, this, &QDialog::accept);
    AcceptOnChoice();
}
