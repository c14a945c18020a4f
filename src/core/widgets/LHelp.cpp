/*
 * A help dialog whose whole client area is a read-only, unwrapped text box in tool-tip colours,
 * filled with a default note on the plot coefficient. SetLines replaces the text. ShowHelpSection
 * reads a help file, takes one section by key and shows it modally in a dialog that lives on the
 * stack. If the file cannot be read, it shows an error message instead.
 */
#include "LHelp.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/widgets/HelpTexts.h"
#include "platform/base/Fonts.h"
#include "platform/services/Prompts.h"

namespace {
const QStringList kDefaultText = {
    QStringLiteral("Ως συντελεστής Οικοπέδου λαμβάμεται αυτός που αναγράφεται στους Πίνακες "
                   "Τιμών."),
    QStringLiteral("ΠΡΟΣΟΧΗ αν το Οικόπεδο έχει πρόσοψη σε περισσότερους από ένα δρόμους οι "
                   "οποίοι"),
    QStringLiteral("βρίσκονται σε διαφορετικές Ζώνες ως συντελεστής Οικοπέδου (Σ.Ο.) "
                   "λαμβάνεται "),
    QStringLiteral("εκείνος της ζώνης με τη μεγαλύτερη τιμή."),
};
} // namespace

TfiLHelp::TfiLHelp(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      Memo1(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("fiLHelp"));
    setWindowTitle(QStringLiteral("Οδηγίες"));

    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    // Only selection flags are set: text can be selected and copied but not edited.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Each line stays one line; long lines scroll sideways instead of wrapping.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setFont(ScreenFont(QStringLiteral("Arial"), kMinScreenPointSize));
    QPalette palette = Memo1->palette();
    palette.setColor(QPalette::Base, QColor(255, 255, 225)); // the pale yellow of tool tips
    palette.setColor(QPalette::Text, Qt::black);
    // The selection stays as visible when the box loses the focus.
    palette.setColor(QPalette::Inactive, QPalette::Highlight,
                     palette.color(QPalette::Active, QPalette::Highlight));
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                     palette.color(QPalette::Active, QPalette::HighlightedText));
    Memo1->setPalette(palette);

    // With zero margins the text box fills the dialog.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    resize(518, 192);
    SetLines(kDefaultText);
}

void TfiLHelp::SetLines(const QStringList& lines) {
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

void ShowHelpSection(const QString& systemFile, const QString& key) {
    QStringList lines;
    QString error;
    if (!ReadHelpFile(systemFile, &lines, &error)) {
        // The reader's own error text is preferred; a generic message naming the file is used only
        // when that text is empty.
        ShowMessage(error.isEmpty()
                        ? QStringLiteral("Δεν βρέθηκε το αρχείο οδηγιών %1").arg(systemFile)
                        : error,
                    PromptKind::Error);
        return;
    }
    // Parented to the active window, if there is one, and destroyed when this function returns.
    TfiLHelp help(QApplication::activeWindow());
    help.SetLines(HelpSection(lines, key));
    Prompts().Exec(help);
}
