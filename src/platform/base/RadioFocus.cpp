/*
 * Keeps a single button of the group reachable by Tab: the last checked one, or the first when
 * none is checked. follow runs once now and again on every toggle.
 */
#include "RadioFocus.h"

#include <QAbstractButton>
#include <QPointer>

void TabEntersOnChosen(const QList<QAbstractButton*>& items) {
    // QPointer becomes null when its button is deleted, so follow skips deleted buttons instead of
    // touching them.
    QList<QPointer<QAbstractButton>> group(items.begin(), items.end());
    const auto follow = [group] {
        qsizetype chosen = 0;
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group[i] && group[i]->isChecked())
                chosen = i;
        }
        for (qsizetype i = 0; i < group.size(); ++i) {
            if (group[i])
                group[i]->setFocusPolicy(i == chosen ? Qt::StrongFocus : Qt::ClickFocus);
        }
    };
    for (QAbstractButton* item : items)
        QObject::connect(item, &QAbstractButton::toggled, item, follow);
    follow();
}
