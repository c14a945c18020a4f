#pragma once

#include <QList>
#include <QStringList>

#include "core/parties/CustRow.h"
#include "core/widgets/FinishedDialog.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TEditInt;

// The party entry form ("Διαχείριση Συναλλασσόμενου"): a natural or a legal person entered,
// changed or copied from another party, and saved into the register after its identifiers
// were checked. Shown modally; it closes with OK after a successful save, and CustCode then
// gives the saved party's code. A save, from its button or a close question, reads the boxes
// through the step that judges refused ones.
class TfiNewCust : public FinishedDialog {
    Q_OBJECT
public:
    explicit TfiNewCust(QWidget* parent = nullptr);

    // A party of the register into the form. forEdit: the form changes that party (its code
    // and, for a natural person, its identifiers come too); otherwise it is a copy that saves
    // as a new party, and a change of the form as typed data is.
    void LoadCust(const CustRow& row, bool forEdit);
    // The code of the party in the form; 0 for a new one.
    qint32 CustCode() const;
    // The kind of party in the form: natural or legal.
    bool IsNatural() const;
    // The boxes differ from what was last loaded, cleared or saved.
    bool Modified() const;
    // Esc, the close button and the window's own close: with unsaved changes, asks whether to
    // save them first (Ναι saves and closes with OK, Όχι discards, Άκυρο stays).
    void reject() override;

private:
    // The look-up buttons: the parties list in the order of indexName, and the chosen party
    // loaded for editing or as a copy.
    void LoadFromRegister(const QString& indexName, bool forEdit);
    // The kind of party: natural or legal, each with its own groups.
    void SetNatural(bool natural);
    // Every box emptied, code 0: a new party.
    void ClearForm();
    // Checks and writes the party; true when it was saved (the form then closes with OK).
    bool Save();
    void BuildWindow();
    QGroupBox* BuildGroup(const QString& name, const QString& caption,
                          const QList<QList<QString>>& columns);
    void PlaceWindow();
    QLineEdit* Box(const QString& name) const;
    QList<QLineEdit*> AllBoxes() const;
    void MarkEditMode();
    void ChooseDOY();
    void SaveClick();
    // What the form holds, to tell a change from it.
    QStringList Shown() const;

    TEditInt* edCustCode = nullptr;
    QGroupBox* GroupBox5 = nullptr;
    QCheckBox* cbFysiko = nullptr;
    QCheckBox* cbNomiko = nullptr;
    QLabel* imFysiko = nullptr;
    QLabel* imNomiko = nullptr;
    QGroupBox* gbFysiko = nullptr;
    QGroupBox* gbKatoikia = nullptr;
    QGroupBox* gbJob = nullptr;
    QGroupBox* gbDimotologio = nullptr;
    QGroupBox* gbNomiko = nullptr;
    QPushButton* btSave = nullptr;
    QPushButton* btLoad = nullptr;
    QPushButton* btClear = nullptr;
    QPushButton* btClose = nullptr;
    QPushButton* btCopyCustItems = nullptr;
    QList<QLineEdit*> boxes_;
    QStringList saved_;
};
