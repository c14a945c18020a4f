#pragma once

#include <QWidget>
#include <array>

class QCheckBox;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The settings' page of act types ("Παραμετροποίηση πράξεων"): the types of both tables in one
// sorted list, the seven feature boxes of the chosen one with a help text for the box
// entered, and the buttons that save its boxes, add a type and delete a type of the user's.
// Every change is written at once by its button.
class ActTypesPage : public QWidget {
    Q_OBJECT
public:
    explicit ActTypesPage(QWidget* parent = nullptr);

    void FillPraxiTypes();

    // The help text's second line for box n (1 to 7).
    static QString HelpLine(int box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ShowHelp(const QString& text);
    void lbPraxeisClick();
    void btSavePraxiClick();
    void btNewPraxiClick();
    void btDeletePraxiClick();
    // The chosen type's name; false when none is chosen.
    bool Selected(QString* name) const;
    void FlagClicked(int box, bool checked);
    void Select(const QString& name);

    QListWidget* lbPraxeis = nullptr;
    // cbSynallassomenoi, cbEggrafa, cbAntikeimenikes, cbEntypaForologias, cbKinitesAxies,
    // cbDikaiologitika, cbFPA: flags Check1 to Check7.
    std::array<QCheckBox*, 7> Flags{};
    QPlainTextEdit* mmHelp = nullptr;
    QPushButton* btSavePraxi = nullptr;
    QPushButton* btNewPraxi = nullptr;
    QPushButton* btDeletePraxi = nullptr;
};
