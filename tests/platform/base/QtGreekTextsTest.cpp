#include <QAbstractScrollArea>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "platform/base/QtGreekTexts.h"

using namespace Qt::StringLiterals;

namespace {

// The mnemonic letter of a menu or button text, or a null QChar when it has none.
QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == u'&') {
            if (text[i + 1] != u'&')
                return text[i + 1].toLower();
            ++i;
        }
    }
    return {};
}

// The texts of the menu the widget opens on a right click, shortcuts cut off.
QStringList ContextMenuTexts(QWidget* target) {
    QStringList texts;
    bool taken = false;
    QObject guard; // no late call once this returns
    // A spin box runs its menu in a loop of its own, the text boxes merely pop theirs up.
    QTimer::singleShot(0, &guard, [&] {
        taken = true;
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction* action : menu->actions()) {
            if (!action->isSeparator())
                texts << action->text().section(u'\t', 0, 0);
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &event);
    EXPECT_TRUE(QTest::qWaitFor([&taken] { return taken; }, test::kEventWaitMs));
    return texts;
}

} // namespace

TEST(QtGreekTexts, AnswersQtsOwnTextsAndPassesOthersThrough) {
    const QtGreekTexts texts;
    struct Case {
        const char* context;
        const char* source;
        QString greek; // empty: not ours to answer
    };
    const Case cases[] = {
        {"QLineEdit", "&Undo", u"&Αναίρεση"_s},
        {"QLineEdit", "Select All", u"Επιλογή όλων"_s},
        {"QWidgetTextControl", "&Paste", u"Ε&πικόλληση"_s},
        {"QAbstractSpinBox", "Step &down", u"&Μείωση"_s},
        {"QScrollBar", "Page up", u"Προηγούμενη σελίδα"_s},
        {"QPlatformTheme", "&No", u"Ό&χι"_s},
        {"QPlatformTheme", "Cancel", u"Άκυρο"_s},
        {"QGnomeTheme", "Close without Saving", u"Κλείσιμο χωρίς αποθήκευση"_s},
        {"QMessageBox", "Show Details...", u"Εμφάνιση λεπτομερειών..."_s},
        {"QLineEdit", "&undo", {}},   // the source is matched exactly
        {"QSpinBox", "&Step up", {}}, // and under its own context only
        {"QPlatformTheme", "Maybe", {}},
        {"QGuiApplication", "QT_LAYOUT_DIRECTION", {}}, // Qt's own left-to-right stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.context) + " / " + c.source);
        EXPECT_EQ(texts.translate(c.context, c.source), c.greek);
        // Installed at start-up, so Qt's own call answers the same; unknown texts stay as asked.
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source),
                  c.greek.isEmpty() ? QString::fromUtf8(c.source) : c.greek);
    }
    EXPECT_TRUE(texts.translate("QLineEdit", "&Undo", "some other sense").isEmpty());
    EXPECT_TRUE(texts.translate(nullptr, "&Undo").isEmpty());
}

TEST(QtGreekTexts, EveryEntryKeepsItsMnemonicAndIsListedOnce) {
    QSet<QString> keys;
    for (const QtGreekText& text : QtGreekTexts::Table()) {
        const QString source = QString::fromUtf8(text.Source);
        const QString greek = QString::fromUtf16(text.Greek);
        SCOPED_TRACE(std::string(text.Context) + " / " + text.Source);
        EXPECT_FALSE(greek.isEmpty());
        EXPECT_EQ(Mnemonic(greek).isNull(), Mnemonic(source).isNull());
        EXPECT_EQ(greek.count(u'&'), source.count(u'&'));
        const QString key = QString::fromUtf8(text.Context) + u'\n' + source;
        EXPECT_FALSE(keys.contains(key));
        keys.insert(key);
    }
}

// What a right click on a text box shows: Greek only, each mnemonic letter once per menu.
TEST(QtGreekTexts, TextBoxMenusSpeakGreek) {
    QLineEdit line(u"κείμενο"_s);
    QPlainTextEdit plain(u"κείμενο"_s);
    QSpinBox spin;
    spin.setRange(1, 10);
    for (QWidget* w : {static_cast<QWidget*>(&line), static_cast<QWidget*>(&plain),
                       static_cast<QWidget*>(&spin)}) {
        w->show();
    }
    // The line edit's own menu, as anyone building on it takes it.
    std::unique_ptr<QMenu> standard(line.createStandardContextMenu());
    QStringList standardTexts;
    for (const QAction* action : standard->actions()) {
        if (!action->isSeparator())
            standardTexts << action->text().section(u'\t', 0, 0);
    }
    const struct {
        const char* name;
        QStringList texts;
        qsizetype expected;
    } menus[] = {
        {"line edit", standardTexts, 7},
        {"line edit, right click", ContextMenuTexts(&line), 7},
        {"plain text", ContextMenuTexts(plain.viewport()), 7},
        {"spin box", ContextMenuTexts(&spin), 9},
    };
    const QRegularExpression latin(u"[A-Za-z]"_s);
    for (const auto& menu : menus) {
        SCOPED_TRACE(menu.name);
        EXPECT_EQ(menu.texts.size(), menu.expected) << menu.texts.join(u" | "_s).toStdString();
        QSet<QChar> mnemonics;
        for (const QString& text : menu.texts) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_FALSE(text.contains(latin));
            EXPECT_FALSE(text.isEmpty());
            const QChar m = Mnemonic(text);
            if (!m.isNull()) {
                EXPECT_FALSE(mnemonics.contains(m));
                mnemonics.insert(m);
            }
        }
    }
}
