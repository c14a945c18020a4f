#pragma once

#include <QHash>
#include <span>

#include "core/sheets/SheetFrame.h"
#include "declarations/frame/DeclFields.h"
#include "declarations/frame/DeclParties.h"

// The boxes of a declaration that take the notary's details when the notary record asks for
// it (its AutoUpdateSymb): surname, name, tax number, "address - seat", phone (null for a
// declaration without one). Each takes what its field keeps.
struct NotaryBoxes {
    const char* bigName;
    const char* name;
    const char* afm;
    const char* address;
    const char* phone;
};

class Table;

// A tab after a declaration's first: its page, the page's component name, its caption and the
// box focused on changing to it.
struct DeclTab {
    QWidget* page;
    const char* name;
    const char16_t* caption;
    const char* focus;
};

// The frame of the tax declarations (transfer, gift, inheritance): the sheet frame without
// persons or value, keyed by the row's InCode, with the tax-office picture beside edDOY. A
// declaration adds its sides of parties (each a tab of page controls, one per slot) and the
// table of its own boxes; loading and saving are loops over them. A new declaration shows a
// zeroed record; what it keeps of a loaded record beyond its boxes passes through a save.
//
// Keys: with Ctrl alone, PgUp or Left shows the previous party tab and PgDn or Right the next
// one (round the ends) while a side of parties is shown; Enter and Down move to the next field,
// Up to the one before (a multi-line box keeps them); PgUp and PgDn change the tab, round the
// ends; Esc closes. On the declaration's edit boxes (EditKeysOn) these keys do nothing with Alt
// alone held, on its other controls (the form's keys) nothing with Ctrl alone held; any other
// holding acts as the plain key.
class DeclFrame : public SheetFrame {
    Q_OBJECT
public:
    // Each side's party tabs show the party's surname, or their fixed caption; a declaration
    // adds what else names its parties.
    virtual void UpdatePartyCaptions();
    HeldKeys HeldKeyRuleOn(const QWidget* box) const override;

    // The frame's setup of a declaration: what every declaration shares.
    static SheetFrameSetup Setup();

protected:
    DeclFrame(SheetFrameSetup setup, QWidget* parent);

    // A tab holding one side of parties; entering it shows its first slot and focuses the
    // slot's first box.
    DeclPartyTabs* AddPartyTab(const DeclPartySide& side, const QString& tabName,
                               const QString& caption);
    // The tabs after the first, in order, the last of them the tax tab; then the declaration's
    // own boxes, and the frame is finished.
    void FinishTabs(std::span<const DeclTab> tabs, std::span<const DeclField> fields);
    // The notary's details into the boxes, when the notary record asks for it.
    void PrefillNotary(const NotaryBoxes& boxes);

    DeclFields* Fields() const { return fields_; }
    // The boxes that take the declaration's edit keys rather than the form's: its text boxes,
    // unless the declaration names others.
    virtual bool EditKeysOn(const QWidget* box) const;
    void Loaded() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TabChanged(int index);

    QHash<int, DeclPartyTabs*> sides_; // by main tab
    QList<DeclPartyTabs*> sideList_;
    DeclFields* fields_ = nullptr;
};

// The main window's reopen of a saved declaration, the current row of table: the kind's form
// docked by its command (action), the row loaded (load: its record refreshed from the parties
// register), the form filled, the row's key in its code box (codeEdit), the tax computed, the
// focus in edEntypoDescr and the declaration unchanged. Null when it cannot be opened (the
// reason told).
DeclFrame* ReopenDeclaration(const QString& action, bool (*load)(const Table&), const Table& table,
                             const QString& codeEdit, const DeclarationRecord& record);
