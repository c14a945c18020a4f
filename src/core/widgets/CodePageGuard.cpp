#include "CodePageGuard.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QValidator>

#include "core/common/CodePage.h"
#include "platform/services/Prompts.h"

namespace {

class CodePageValidator : public QValidator {
public:
    explicit CodePageValidator(QLineEdit* box) : QValidator(box), box_(box) {}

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

} // namespace

void HoldToCodePage(QLineEdit* box) {
    box->setValidator(new CodePageValidator(box));
}

CodePageMemo::CodePageMemo(QWidget* parent) : QPlainTextEdit(parent) {}

bool CodePageMemo::Accepts(const QString& text) const {
    if (!held_)
        return true;
    const char32_t c = FirstUnheld(text);
    if (c != 0)
        ShowMessage(RefusedCharMessage(c), PromptKind::Warning);
    return c == 0;
}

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
