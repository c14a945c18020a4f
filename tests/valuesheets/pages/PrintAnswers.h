#pragma once

#include <QDialog>
#include <QSpinBox>

#include "common/TestSupport.h"

// The print dialog answered with a range of pages, from to to (Εκτύπωση); its highest page
// noted when asked.
inline int AnswerPageRange(QDialog& d, int from, int to, int* highest = nullptr) {
    using namespace Qt::StringLiterals;
    test::Click(&d, u"rbPages"_s);
    auto* toPage = test::Find<QSpinBox>(&d, u"edToPage"_s);
    if (highest)
        *highest = toPage->maximum();
    toPage->setValue(to);
    test::Find<QSpinBox>(&d, u"edFromPage"_s)->setValue(from);
    return int(QDialog::Accepted);
}
