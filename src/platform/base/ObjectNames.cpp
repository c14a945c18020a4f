/*
 * Looks among root's direct children first, so a direct child wins over a deeper match. Only then
 * does it search each child's subtree in child order. A null root or an empty name gives null.
 */
#include "ObjectNames.h"

QObject* FindByName(const QObject* root, const QString& name) {
    if (!root || name.isEmpty())
        return nullptr;
    for (QObject* child : root->children()) {
        if (child->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return child;
    }
    for (QObject* child : root->children()) {
        if (QObject* found = FindByName(child, name))
            return found;
    }
    return nullptr;
}
