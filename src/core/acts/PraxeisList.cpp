#include "PraxeisList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "platform/base/ObjectNames.h"

using namespace Qt::StringLiterals;

TfiPraxeisList::TfiPraxeisList(QWidget* parent) : TPraxeisListForm(parent) {
    setObjectName(u"fiPraxeisList"_s);
    btSelectPraxi = AddActionButton(u"btSelectPraxi"_s, u"Άνοιγμα της τρέχουσας πράξης"_s);
    connect(btSelectPraxi, &QPushButton::clicked, this, &QDialog::accept);
    connect(FindByName<QTableView>(this, u"sgPraxeis"_s), &QTableView::doubleClicked, this,
            &QDialog::accept);
    connect(edSearchStr, &QLineEdit::returnPressed, this, &QDialog::accept);
}
