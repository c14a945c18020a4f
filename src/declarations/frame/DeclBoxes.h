#pragma once

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <initializer_list>
#include <utility>

#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"

// The small builders of a declaration's tabs, and the finder of a built box.

// The box of its class named name within form.
template <class T = QWidget> T* Box(const QWidget* form, const QString& name) {
    return FindByName<T>(form, name);
}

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

inline QCheckBox* Check(QWidget* parent, const QString& name, const QString& caption) {
    auto* box = Named<QCheckBox>(parent, name);
    box->setText(caption);
    return box;
}

// A caption followed by the "ΝΑΙ" and "ΟΧΙ" boxes of a pair, each ticked on its own.
inline QHBoxLayout* YesNo(QWidget* parent, const QString& caption, const QString& first,
                          const QString& firstCaption, const QString& second,
                          const QString& secondCaption) {
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(caption, parent);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    row->addWidget(Check(parent, first, firstCaption));
    row->addWidget(Check(parent, second, secondCaption));
    return row;
}
