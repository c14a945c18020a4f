#include "CodePageGuard.h"

#include <QAbstractSpinBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include "core/common/CodePage.h"
#include "platform/services/Prompts.h"

namespace {

// Also the box's first key filter: a typed or pasted character the code page lacks is told and
// kept out before another filter of the box (a number box's, a form's) can drop it unseen.
class CodePageValidator : public QValidator {
public:
    explicit CodePageValidator(QLineEdit* box) : QValidator(box), box_(box) {}

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || box_->isReadOnly())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        return !TakesText(key->matches(QKeySequence::Paste) ? QGuiApplication::clipboard()->text()
                                                            : key->text());
    }

    State validate(QString& input, int&) const override {
        const char32_t c = FirstUnheld(input);
        if (c == 0)
            return Acceptable;
        if (!pending_) {
            pending_ = true;
            auto* self = const_cast<CodePageValidator*>(this);
            QMetaObject::invokeMethod(
                self, [self, c] { self->Tell(c); }, Qt::QueuedConnection);
        }
        return Invalid;
    }

private:
    void Tell(char32_t c) {
        pending_ = false;
        // A text the program set is kept as given; only a refused one is told.
        if (!box_->text().contains(QString::fromUcs4(&c, 1)))
            ShowMessage(RefusedCharMessage(c), PromptKind::Warning);
    }

    QLineEdit* const box_;
    mutable bool pending_ = false;
};

constexpr char kKeepsAnyLetter[] = "keepsAnyLetter";

} // namespace

void HoldToCodePage(QLineEdit* box) {
    auto* guard = dynamic_cast<CodePageValidator*>(const_cast<QValidator*>(box->validator()));
    if (!guard) {
        guard = new CodePageValidator(box);
        box->setValidator(guard);
    }
    box->installEventFilter(guard); // again: the last installed acts first
}

bool HoldsToCodePage(const QLineEdit* box) {
    return dynamic_cast<const CodePageValidator*>(box->validator()) != nullptr;
}

void KeepAnyLetter(QWidget* box) {
    box->setProperty(kKeepsAnyLetter, true);
}

bool KeepsAnyLetter(const QWidget* box) {
    return box->property(kKeepsAnyLetter).toBool();
}

void HoldBoxesToCodePage(QWidget* root) {
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        QWidget* owner = box->parentWidget();
        if (qobject_cast<QAbstractSpinBox*>(owner)) // its own validator reads its number
            continue;
        if (KeepsAnyLetter(box) || (qobject_cast<QComboBox*>(owner) && KeepsAnyLetter(owner)))
            continue;
        HoldToCodePage(box);
    }
    for (CodePageMemo* memo : root->findChildren<CodePageMemo*>()) {
        if (!KeepsAnyLetter(memo))
            memo->HoldToCodePage();
    }
}

bool TakesText(const QString& text) {
    const char32_t c = FirstUnheld(text);
    if (c != 0)
        ShowMessage(RefusedCharMessage(c), PromptKind::Warning);
    return c == 0;
}

CodePageMemo::CodePageMemo(QWidget* parent) : QPlainTextEdit(parent) {}

void CodePageMemo::keyPressEvent(QKeyEvent* e) {
    if (!Accepts(e->text()))
        return;
    QPlainTextEdit::keyPressEvent(e);
}

void CodePageMemo::inputMethodEvent(QInputMethodEvent* e) {
    if (!Accepts(e->commitString())) {
        QInputMethodEvent none; // the composition ends, nothing committed
        QPlainTextEdit::inputMethodEvent(&none);
        return;
    }
    QPlainTextEdit::inputMethodEvent(e);
}

void CodePageMemo::insertFromMimeData(const QMimeData* source) {
    if (source && source->hasText() && !Accepts(source->text()))
        return;
    QPlainTextEdit::insertFromMimeData(source);
}
