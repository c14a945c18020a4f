#pragma once

#include <QTranslator>
#include <span>

// One of Qt's own texts that reaches the user, and its Greek.
struct QtGreekText {
    const char* Context;
    const char* Source;
    const char16_t* Greek;
};

// Qt ships no Greek for its own widgets: the edit menus of the text boxes, the scroll bars' menu
// and the standard buttons would speak English. This answers those texts from a table of ours,
// keeping each mnemonic; installed once at start-up. Anything else passes through (empty).
class QtGreekTexts : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

    static std::span<const QtGreekText> Table();
    // Installs one, owned by the application; call once, after the application is made.
    static void Install();
};
