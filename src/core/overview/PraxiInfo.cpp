/*
 * Builds the act overview: a white side list of three entries that picks a page of the tab widget,
 * a general page, and two list pages that show the chosen row's details in a pane. The constructor
 * builds both list pages before connecting their lists. It then reads everything once through
 * LoadOverview, which fills properties_ and taxForms_. Chosen maps a list's current row back into
 * these vectors, so each list's rows must stay in the same order as its vector. Whenever code
 * moves a row, the list's signals are blocked and the details are shown by a direct call, so each
 * change loads the chosen item only once.
 */
#include "PraxiInfo.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QVBoxLayout>
#include <utility>

#include "core/overview/ActGeneralPage.h"
#include "core/overview/OverviewDetails.h"
#include "core/overview/OverviewIcons.h"
#include "core/overview/OverviewStyle.h"
#include "core/overview/PropertyDetailsPane.h"
#include "core/overview/TaxDetailsPane.h"
#include "core/state/CoreState.h"
#include "core/widgets/CodePageGuard.h"
#include "core/widgets/Wait.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// A Page value serves both as a row of the side list and as a tab index; ChoosePage relies on the
// first three tabs being added in this order.
enum Page { pgGeneral, pgProperties, pgTaxForms };

// Builds a list of one page's items, with 32-pixel icons from OverviewIcon; uniform item sizes
// spare the list from measuring each row.
QListWidget* ItemList(const QString& name, QWidget* parent) {
    auto* list = new QListWidget(parent);
    list->setObjectName(name);
    list->setIconSize(QSize(32, 32));
    list->setSpacing(2);
    list->setUniformItemSizes(true);
    list->setMinimumWidth(300);
    list->setMaximumWidth(380);
    return list;
}

// Builds a centred, wrapping, title-styled notice; LoadOverview gives it text and shows it in
// place of the list and pane when a page has no items.
QLabel* EmptyNotice(const QString& name, QWidget* parent) {
    auto* notice = new QLabel(parent);
    notice->setObjectName(name);
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    StyleTitle(notice);
    return notice;
}

} // namespace

TfiPraxiInfo::TfiPraxiInfo(QWidget* parent) : QWidget(parent) {
    setObjectName(u"fiPraxiInfo"_s);
    setWindowTitle(u"Επισκόπηση Πράξης"_s);

    auto* left = new QFrame(this);
    left->setObjectName(u"pnEpiskopisi"_s);
    left->setFixedWidth(210);
    left->setAutoFillBackground(true);
    QPalette white = left->palette();
    white.setColor(QPalette::Window, Qt::white);
    left->setPalette(white);
    auto* leftTitle = new QLabel(u"Λεπτομέρειες Πράξης"_s, left);
    StyleTitle(leftTitle);
    lbEpiskopisi = new QListWidget(left);
    lbEpiskopisi->setObjectName(u"lbEpiskopisi"_s);
    lbEpiskopisi->setFrameShape(QFrame::NoFrame);
    lbEpiskopisi->setSpacing(3);
    lbEpiskopisi->addItems({u"Γενικά"_s, u"Ακίνητα"_s, u"Έντυπα Φορολογίας"_s});
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(12, 12, 8, 12);
    leftLayout->addWidget(leftTitle);
    leftLayout->addWidget(lbEpiskopisi, 1);

    pgEpiskopisi = new QTabWidget(this);
    pgEpiskopisi->setObjectName(u"pgEpiskopisi"_s);
    pgEpiskopisi->setDocumentMode(true);
    // The general page is added first so that its tab index is pgGeneral (0); properties become 1
    // and tax forms 2, matching the side list's rows.
    General = new ActGeneralPage;
    pgEpiskopisi->addTab(General, u"Γενικά"_s);
    pgEpiskopisi->addTab(BuildPropertiesPage(), u"Ακίνητα"_s);
    pgEpiskopisi->addTab(BuildTaxFormsPage(), u"Έντυπα φορολογίας"_s);
    // Pages of the act's documents and accounts: part of the window, never shown.
    for (const auto& [name, caption] : {std::pair{u"tbEpiskopisi4"_s, u"Έγγραφα"_s},
                                        std::pair{u"tbEpiskopisi5"_s, u"Οικονομικά στοιχεία"_s}}) {
        // These tabs get indexes 3 and 4, which ChoosePage rejects, so its setTabVisible loop
        // keeps them hidden.
        auto* page = new QWidget;
        page->setObjectName(name);
        pgEpiskopisi->addTab(page, caption);
    }

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(left);
    layout->addWidget(pgEpiskopisi, 1);

    // These connections must come after BuildPropertiesPage and BuildTaxFormsPage, because
    // lvAkinita and lvEntypaforologias are null until those calls.
    connect(lbEpiskopisi, &QListWidget::currentRowChanged, this, &TfiPraxiInfo::ChoosePage);
    connect(lvAkinita, &QListWidget::currentRowChanged, this, &TfiPraxiInfo::ShowPropertyDetails);
    connect(lvEntypaforologias, &QListWidget::currentRowChanged, this,
            &TfiPraxiInfo::ShowTaxFormDetails);
    // When the general page emits SheetsRecalculated, the chosen sheet is loaded again so the pane
    // shows its new values.
    connect(General, &ActGeneralPage::SheetsRecalculated, this, &TfiPraxiInfo::ShowPropertyDetails);
    HoldBoxesToCodePage(this);

    // Runs while both lists are still empty, so PageChanged shows nothing here; LoadOverview then
    // fills the lists and shows the first sheet itself.
    ChoosePage(pgGeneral);
    pnAkinitaDetails->Clear();
    LoadOverview();
}

QWidget* TfiPraxiInfo::BuildPropertiesPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tbEpiskopisi2"_s);
    StylePage(page);
    pnAkinita = EmptyNotice(u"pnAkinita"_s, page);
    lvAkinita = ItemList(u"lvAkinita"_s, page);
    pnAkinitaDetails = new PropertyDetailsPane(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(lvAkinita, 2);
    row->addWidget(pnAkinitaDetails, 3);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(pnAkinita);
    layout->addLayout(row, 1);
    return page;
}

QWidget* TfiPraxiInfo::BuildTaxFormsPage() {
    auto* page = new QWidget;
    page->setObjectName(u"tbEpiskopisi3"_s);
    StylePage(page);
    pnTaxDetails = EmptyNotice(u"pnTaxDetails"_s, page);
    lvEntypaforologias = ItemList(u"lvEntypaforologias"_s, page);
    sbTaxDetails = new TaxDetailsPane(page);
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(lvEntypaforologias, 2);
    row->addWidget(sbTaxDetails, 4);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addWidget(pnTaxDetails);
    layout->addLayout(row, 1);
    return page;
}

// Example: item 1 selects side-list row 1 with signals blocked, makes tab 1 current, hides every
// other tab and calls PageChanged. An item of -1 (no current row) or above 2 does nothing.
void TfiPraxiInfo::ChoosePage(int item) {
    if (item < 0 || item > pgTaxForms)
        return;
    {
        // Blocking stops setCurrentRow from emitting currentRowChanged, which would call
        // ChoosePage again.
        const QSignalBlocker block(lbEpiskopisi);
        lbEpiskopisi->setCurrentRow(item);
    }
    pgEpiskopisi->setCurrentIndex(item);
    // Only the chosen tab is left visible, so the side list is the only way to move between pages.
    for (int i = 0; i < pgEpiskopisi->count(); ++i)
        pgEpiskopisi->setTabVisible(i, i == item);
    PageChanged();
}

// A list page that comes to the front shows its first entry.
void TfiPraxiInfo::PageChanged() {
    // Moves a list to its first row without emitting signals; returns false for an empty list, so
    // no details are loaded.
    const auto first = [](QListWidget* list) {
        if (list->count() == 0)
            return false;
        const QSignalBlocker block(list);
        list->setCurrentRow(0);
        return true;
    };
    // Each time a list page comes to the front, its first entry is reloaded, even if another row
    // had been picked before.
    if (pgEpiskopisi->currentIndex() == pgProperties && first(lvAkinita))
        ShowPropertyDetails();
    else if (pgEpiskopisi->currentIndex() == pgTaxForms && first(lvEntypaforologias))
        ShowTaxFormDetails();
}

// Signals are blocked so that clearing and refilling do not load details for every row change; the
// caller shows the first row's details once.
void TfiPraxiInfo::FillList(QListWidget* list, const std::vector<OverviewItem>& items) {
    const QSignalBlocker block(list);
    list->clear();
    for (const OverviewItem& item : items)
        list->addItem(new QListWidgetItem(OverviewIcon(item.Picture), item.Caption));
    if (list->count() > 0)
        list->setCurrentRow(0);
}

// Returns a pointer into items, or null when there is no current row (-1) or the row lies past the
// vector; the pointer stays valid until LoadOverview replaces the vector.
const OverviewItem* TfiPraxiInfo::Chosen(const QListWidget* list,
                                         const std::vector<OverviewItem>& items) const {
    const int row = list->currentRow();
    return row >= 0 && row < int(items.size()) ? &items[row] : nullptr;
}

// No question is asked when the general page is unmodified; otherwise that page is brought to the
// front before its own CloseQuery asks.
bool TfiPraxiInfo::CloseQuery() {
    if (!General->Modified())
        return true;
    ChoosePage(pgGeneral); // the question is about what this page shows
    return General->CloseQuery();
}

void TfiPraxiInfo::LoadOverview() {
    // The wait window is a local, so it lives only for this call; the reading callback below moves
    // its progress.
    TfiWait wait(this);
    wait.SetProgress(0);
    wait.show();

    General->Load();

    OverviewLists lists = ReadOverviewLists([&wait](int percent) { wait.SetProgress(percent); });
    // All read errors are shown in one message, one per line, and loading goes on with whatever
    // lists came back.
    if (!lists.Errors.isEmpty())
        ShowMessage(lists.Errors.join(u'\n'), PromptKind::Error);
    // The vectors are replaced before FillList, so list rows and vector entries match one to one,
    // as Chosen requires.
    properties_ = std::move(lists.Properties);
    taxForms_ = std::move(lists.TaxForms);

    FillList(lvAkinita, properties_);
    // With no items, the list and pane give way to the notice; with items, the notice is emptied
    // and hidden.
    const bool sheets = !properties_.empty();
    lvAkinita->setVisible(sheets);
    pnAkinitaDetails->setVisible(sheets);
    pnAkinita->setText(
        sheets ? QString() : u"Δεν υπάρχουν αποθηκευμένα φύλλα υπολογισμού αντικειμενικών αξιών"_s);
    pnAkinita->setVisible(!sheets);
    // A direct call is needed because FillList chose row 0 with signals blocked.
    if (sheets)
        ShowPropertyDetails();

    FillList(lvEntypaforologias, taxForms_);
    const bool declarations = !taxForms_.empty();
    lvEntypaforologias->setVisible(declarations);
    sbTaxDetails->setVisible(declarations);
    pnTaxDetails->setText(declarations ? QString()
                                       : u"Δεν υπάρχουν αποθηκευμένα έντυπα φορολογίας."_s);
    pnTaxDetails->setVisible(!declarations);
    wait.SetProgress(100);
}

// LoadOverviewItem loads the chosen item into the core state, and the pane is then filled from the
// core's current record of that item's source; any other source leaves the pane unchanged.
void TfiPraxiInfo::ShowPropertyDetails() {
    const OverviewItem* item = Chosen(lvAkinita, properties_);
    // A row that is gone, or cannot be read, leaves the pane as it was.
    if (!item || !LoadOverviewItem(*item))
        return;
    switch (item->Source) {
    case EntypoSource::Fyaa:
        pnAkinitaDetails->Show(FyaaDetails(Core().CurFyaa));
        break;
    case EntypoSource::Kapa:
        pnAkinitaDetails->Show(KapaDetails(Core().CurKapa));
        break;
    case EntypoSource::Aaghs:
        pnAkinitaDetails->Show(AaghsDetails(Core().CurAaghs));
        break;
    default:
        break;
    }
}

// Resetting first means that a missing item leaves an empty pane, and an item that cannot be read
// leaves only its caption as the title.
void TfiPraxiInfo::ShowTaxFormDetails() {
    sbTaxDetails->Reset();
    const OverviewItem* item = Chosen(lvEntypaforologias, taxForms_);
    if (!item)
        return;
    sbTaxDetails->SetTitle(item->Caption);
    if (!LoadOverviewItem(*item))
        return;
    switch (item->Source) {
    case EntypoSource::Fma:
        sbTaxDetails->Show(FmaDetails(Core().CurFma));
        break;
    case EntypoSource::Gonik:
        sbTaxDetails->Show(GonikesDetails(Core().CurGonikes));
        break;
    case EntypoSource::Klir:
        sbTaxDetails->Show(KlirDetails(Core().CurKlir));
        break;
    default:
        break;
    }
}
