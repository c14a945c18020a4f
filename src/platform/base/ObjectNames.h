#pragma once

#include <QObject>
#include <QString>

// Components are found by name without regard to case: the system's routines compose names
// ("edCustCode" + slot) and reach widgets of forms they do not know.
QObject* FindByName(const QObject* root, const QString& name);

template <typename T> T* FindByName(const QObject* root, const QString& name) {
    return qobject_cast<T*>(FindByName(root, name));
}
