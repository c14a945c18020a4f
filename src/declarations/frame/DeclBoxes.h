#pragma once

#include <QFormLayout>
#include <QGroupBox>
#include <initializer_list>
#include <utility>

#include "core/widgets/KVEdits.h"

// The small builders of a declaration's tabs.

// A box of its class under its component name.
template <class Box = KVEditBase> Box* Named(QWidget* parent, const QString& name) {
    auto* box = new Box(parent);
    box->setObjectName(name);
    return box;
}

// A group of captioned boxes, one under the other.
inline QGroupBox* BoxGroup(QWidget* parent, const QString& caption,
                           std::initializer_list<std::pair<QString, QWidget*>> rows) {
    auto* group = new QGroupBox(caption, parent);
    auto* form = new QFormLayout(group);
    for (const auto& [label, box] : rows) {
        box->setParent(group);
        form->addRow(label, box);
    }
    return group;
}
