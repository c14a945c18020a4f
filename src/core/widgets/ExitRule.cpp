/*
 * Gives a plain line box an exit rule. A filter owned by the box watches its focus-out, and runs
 * the rule through RunExitRules, then AfterLeave, only when the keyboard moves to another box
 * rather than to a menu or another window, and not for a discard.
 */
#include "ExitRule.h"

#include <QFocusEvent>
#include <QLineEdit>

#include "core/widgets/BoxExit.h"

namespace {

class ExitRuleFilter : public QObject {
public:
    ExitRuleFilter(QLineEdit* box, std::function<void()> rule)
        : QObject(box), box_(box), rule_(std::move(rule)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != box_ || e->type() != QEvent::FocusOut)
            return false;
        const auto* focus = static_cast<QFocusEvent*>(e);
        if (IsFocusMove(focus) && !LeftForDiscard(box_, focus)) {
            RunExitRules(box_, rule_);
            AfterLeave(box_, focus);
        }
        // Never consumed, so the box still gets its focus-out as usual.
        return false;
    }

private:
    QLineEdit* const box_;
    const std::function<void()> rule_;
};

} // namespace

bool IsFocusMove(const QFocusEvent* e) {
    return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

void SetExitRule(QLineEdit* box, std::function<void()> rule) {
    box->installEventFilter(new ExitRuleFilter(box, std::move(rule)));
    QObject::connect(box, &QLineEdit::textChanged, box, [box] { ForgetRefusal(box); });
}
