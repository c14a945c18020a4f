#pragma once

#include <QDialog>

#include "core/parties/CustRegister.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class PickerGrid;
class RadioGroup;
class RowsModel;

// The parties list ("Κατάλογος Πελατών"): the active parties of the register, searched by tax
// number or surname, with the chosen one's details and soft delete. Shown modally; it closes
// with OK on a chosen party, whose code ChosenCode gives.
class TfiCustList : public QDialog {
    Q_OBJECT
public:
    // indexName: the order the caller asked for ("AFMIdx", or "BigNameIdx" for the entry
    // form's look-up by surname). The list is read from the register at once; Loaded tells
    // whether that went well, and LoadError why not.
    explicit TfiCustList(const QString& indexName = QStringLiteral("AFMIdx"),
                         QWidget* parent = nullptr);
    ~TfiCustList() override;

    bool Loaded() const { return loaded_; }
    const QString& LoadError() const { return loadError_; }

    // The party of the current row; 0 when the list is empty.
    qint32 ChosenCode() const;

    // The register ("Tables\Custs.DB", Files().tblCust) must be open on the party: its
    // current row goes into the party boxes of form (see CustHandOver.h).
    static void PutCustToForm(QWidget* form, qint32 index);

    // The nearest party for the text of the search box; nothing for an empty text.
    void QuickSearch();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildWindow();
    QFrame* BuildDetails();
    void RowChanged(int row);
    void ShowDetails(const CustRow& row);
    void OrderClick(int item);
    void DeleteClick();
    bool GridKey(QKeyEvent* event);

    CustRegisterList list_;
    bool loaded_ = false;
    QString loadError_;

    RowsModel* model_ = nullptr;
    PickerGrid* grCustomers = nullptr;
    QLineEdit* edFastEdit = nullptr;
    RadioGroup* rgIndexSelect = nullptr;
    QPushButton* btDelete = nullptr;
    QPushButton* btSelectCust = nullptr;
    QLabel* imFysiko = nullptr;
    QLabel* imNomiko = nullptr;
    QLineEdit* dbCode = nullptr;
    QList<QLabel*> detailValues_;
};
