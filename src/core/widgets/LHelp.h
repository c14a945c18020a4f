#pragma once

#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// "Οδηγίες": a help text in a read-only box. The caller creates it, puts its lines in (or
// leaves the default note on the plot coefficient), shows it modally and frees it. Esc closes.
class TfiLHelp : public QDialog {
    Q_OBJECT
public:
    explicit TfiLHelp(QWidget* parent = nullptr);

    void SetLines(const QStringList& lines);

private:
    QPlainTextEdit* const Memo1;
};

// Shows one section of a help file of the parameters folder in TfiLHelp. A file that cannot be
// read gives a message instead; a key that is not in the file shows an empty text.
void ShowHelpSection(const QString& systemFile, const QString& key);
