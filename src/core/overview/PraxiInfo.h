#pragma once

#include <QWidget>
#include <vector>

#include "core/overview/ActOverview.h"

class QLabel;
class QListWidget;
class QTabWidget;
class ActGeneralPage;
class PropertyDetailsPane;
class TaxDetailsPane;

// The act overview ("Επισκόπηση Πράξης"), docked in the main window without leaving the act
// row. Its general page edits the act's own data and notes; its properties and tax-forms
// pages list the act's saved sheets and declarations with the details of the chosen one.
// Everything is read when it is created.
class TfiPraxiInfo : public QWidget {
    Q_OBJECT
public:
    explicit TfiPraxiInfo(QWidget* parent = nullptr);

    const std::vector<OverviewItem>& Properties() const { return properties_; }
    const std::vector<OverviewItem>& TaxForms() const { return taxForms_; }
    // Before the overview goes: unsaved changes on the general page are saved or discarded
    // as the user answers; false when the user stays.
    bool CloseQuery();

private:
    // The pages by list item: 0 general, 1 properties, 2 tax forms.
    void ChoosePage(int item);
    void LoadOverview();
    void ShowPropertyDetails();
    void ShowTaxFormDetails();
    QWidget* BuildPropertiesPage();
    QWidget* BuildTaxFormsPage();
    void PageChanged();
    static void FillList(QListWidget* list, const std::vector<OverviewItem>& items);
    const OverviewItem* Chosen(const QListWidget* list,
                               const std::vector<OverviewItem>& items) const;

    QListWidget* lbEpiskopisi = nullptr;
    QTabWidget* pgEpiskopisi = nullptr;
    ActGeneralPage* General = nullptr;
    // Properties page.
    QListWidget* lvAkinita = nullptr;
    QLabel* pnAkinita = nullptr;
    PropertyDetailsPane* pnAkinitaDetails = nullptr;
    // Tax-forms page.
    QListWidget* lvEntypaforologias = nullptr;
    QLabel* pnTaxDetails = nullptr;
    TaxDetailsPane* sbTaxDetails = nullptr;

    std::vector<OverviewItem> properties_;
    std::vector<OverviewItem> taxForms_;
};
