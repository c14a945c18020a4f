/*
 * Adds the open button to the shared act list; that button, a double click on any cell and Enter
 * in the search box each close it with OK.
 */
#include "PraxeisList.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace Qt::StringLiterals;

TfiPraxeisList::TfiPraxeisList(QWidget* parent) : PraxeisListForm(parent) {
    setObjectName(u"fiPraxeisList"_s);
    btSelectPraxi = AddActionButton(u"btSelectPraxi"_s, u"Άνοιγμα της τρέχουσας πράξης"_s);
    connect(btSelectPraxi, &QPushButton::clicked, this, &QDialog::accept);
    connect(sgPraxeis, &QTableWidget::cellDoubleClicked, this, &QDialog::accept);
    connect(edSearchStr, &QLineEdit::returnPressed, this, &QDialog::accept);
}
