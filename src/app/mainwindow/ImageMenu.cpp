/*
 * Builds and drives the main window's picture menu. The constructor makes the bar with its three
 * row panels, the top row, the right-side buttons and the first sub-menu. The act and sheet rows
 * and the other sub-menus are built on first entry, after which the keyboard stops are rebuilt.
 * Mouse events on an item's picture or caption feed SetMenuState, which switches rows, draws hover
 * and selection from each item's three pictures, and shows the selected item's sub-menu. Buttons
 * and sub-menu labels trigger the window's QAction of the same name and follow its enabled state.
 */
#include "ImageMenu.h"

#include <QEvent>
#include <QFontMetrics>
#include <algorithm>

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>

#include "app/mainwindow/MenuItems.h"
#include "app/mainwindow/MenuKeys.h"
#include "app/mainwindow/MenuWidgets.h"
#include "core/widgets/KVImage.h"
#include "core/widgets/MenuPictures.h"
#include "platform/base/Fonts.h"
#include "platform/base/ObjectNames.h"

namespace {

// Height of every column: a 5-pixel strip, the 48-pixel picture, the 15-pixel caption and the
// 15-pixel bottom strip, 5+48+15+15 = 83.
constexpr int kMenuHeight = 83;
// Left margin of each row and sub-menu row before its first column; SubMenuFit may shrink it down
// to 8 on a sub-menu.
constexpr int kRowIndent = 90;

QFont CaptionFont() {
    return ScreenFont(QStringLiteral("Arial"), kMinScreenPointSize);
}

QFont SubMenuFont() {
    return ScreenFont(QStringLiteral("Arial"), kMinScreenPointSize, true);
}

// A column is as wide as the system gives it, or as its caption needs at the screen's size.
int ColumnWidth(int width, const char* caption) {
    // With a given width of 61 and a caption that needs 70 pixels, the column is 78; a caption
    // needing 40 leaves it at 61.
    return std::max(width,
                    QFontMetrics(CaptionFont()).horizontalAdvance(QString::fromUtf8(caption)) + 8);
}

// A sub-menu row gives up its indent and then some of the room between its captions before a
// caption is cut, so that a long row (Κ1 to Κ9 and their list) reads whole on a laptop's screen.
class SubMenuFit : public QObject {
public:
    // Parented to the row, so it is deleted with the row, and it watches the row's own events.
    explicit SubMenuFit(QWidget* row) : QObject(row), row_(row) { row->installEventFilter(this); }

    // Refits on every resize and layout request, and returns false so the row still handles the
    // event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
            Fit();
        return false;
    }

private:
    // The spacing and right margin equal what BuildSubMenu sets, so a row with enough room keeps
    // its built look.
    static constexpr int kSpacing = 22;
    static constexpr int kLeast = 8; // the least room between captions, and before the first
    static constexpr int kRight = 16;

    // Spacing is shared out first, then the indent takes what is left. For a 1000-pixel row of 10
    // labels totalling 800: spare 184, gaps 9, spacing clamp(176/9 = 19, 8, 22) = 19, spare
    // 184-171 = 13, indent 13. At 1280 pixels the spacing caps at 22 and the indent at 90.
    void Fit() {
        auto* layout = static_cast<QHBoxLayout*>(row_->layout());
        int captions = 0;
        int count = 0;
        for (const MenuLabel* label : row_->findChildren<MenuLabel*>(Qt::FindDirectChildrenOnly)) {
            captions += label->sizeHint().width();
            ++count;
        }
        // With one label or none, the divisor stays 1.
        const int gaps = std::max(count - 1, 1);
        int spare = row_->width() - captions - kRight;
        const int spacing = std::clamp((spare - kLeast) / gaps, kLeast, kSpacing);
        spare -= spacing * gaps;
        const int indent = std::clamp(spare, kLeast, kRowIndent);
        // Values are set only when they differ, because setting them can ask for a new layout that
        // calls Fit again; that pass finds them equal and changes nothing.
        if (layout->spacing() != spacing)
            layout->setSpacing(spacing);
        const QMargins m = layout->contentsMargins();
        if (m.left() != indent)
            layout->setContentsMargins(indent, m.top(), m.right(), m.bottom());
    }

    QWidget* const row_;
};

// A fixed-size holder for one item or button, appended to the row's layout in the order of calls.
QWidget* Column(QWidget* row, int width) {
    auto* column = new QWidget(row);
    column->setFixedSize(width, kMenuHeight);
    row->layout()->addWidget(column);
    return column;
}

MenuLabel* Caption(const QString& name, const QString& text, QWidget* column, int width) {
    auto* caption = new MenuLabel(text, column);
    caption->setObjectName(name);
    caption->setFont(CaptionFont());
    caption->setAlignment(Qt::AlignCenter);
    // The caption band sits under the picture, which starts at 5 and is 48 high, so at y = 53.
    caption->setGeometry(0, 53, width, 15);
    caption->SetColors(MenuColors::Menu, MenuColors::Caption);
    return caption;
}

// A menu row is a coloured panel whose horizontal layout starts its columns kRowIndent from the
// left with no gaps.
QWidget* Row(const QString& name, QWidget* menu) {
    QWidget* row = MakePanel(name, MenuColors::Menu, menu);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(kRowIndent, 0, 0, 0);
    layout->setSpacing(0);
    return row;
}

} // namespace

ImageMenu::ImageMenu(QWidget* window) : QObject(window), window_(window) {
    mainMenu_ = MakePanel(QStringLiteral("pnMainMenu"), MenuColors::Menu, window);
    mainMenu_->setFixedHeight(kMenuHeight);
    auto* layout = new QHBoxLayout(mainMenu_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The three level rows share the bar with stretch 1 each; a box layout skips hidden widgets,
    // so the row that shows takes the room.
    for (int level = 0; level < 3; ++level) {
        rows_[level] = Row(QStringLiteral("pnMainMenuLevel%1").arg(level), mainMenu_);
        layout->addWidget(rows_[level], 1);
    }

    // The act and sheet rows, and the act row's sub-menus, are built when first shown: no act
    // is open at start, and the first window shows sooner without them.
    subMenus_ << BuildSubMenu(SubMenuRows()[0]);
    // The top row's item takes subMenus_[0], so that sub-menu must exist first.
    BuildTopRow(rows_[0]);
    BuildRightSide(mainMenu_);
    // Keys are made from the pictures that exist now: the top row and the right side.
    MakeKeys();
}

// A non-empty act_ marks the act row as built. Sub-menus from index 1 on are made here. If AddTo
// has already placed the rows, each new one goes right after the one before it, keeping the order
// 0, 12, 13, 14, 15. BuildActRow needs them all.
void ImageMenu::BuildActRowOnce() {
    if (!act_.isEmpty())
        return;
    const QList<SubMenuDef>& defs = SubMenuRows();
    for (qsizetype i = subMenus_.size(); i < defs.size(); ++i) {
        subMenus_ << BuildSubMenu(defs[i]);
        if (rowsLayout_)
            rowsLayout_->insertWidget(rowsLayout_->indexOf(subMenus_[i - 1]) + 1, subMenus_[i]);
    }
    BuildActRow(rows_[1]);
    RemakeKeys();
}

// The sheet row keeps no item list, so a flag marks it as built.
void ImageMenu::BuildSheetRowOnce() {
    if (sheetRowBuilt_)
        return;
    BuildSheetRow(rows_[2]);
    sheetRowBuilt_ = true;
    RemakeKeys();
}

// The keyboard's stops are the pictures that exist; a row built later joins them.
void ImageMenu::RemakeKeys() {
    // The old MenuKeys is deleted first so its stops are not kept twice; MakeKeys then gathers
    // every picture now present, the new row's included.
    delete keys_;
    keys_ = nullptr;
    MakeKeys();
}

// The level and number make the object names. For level 1, item 3: strips mn1pn31 and mn1pn32,
// picture mn1im31, caption mn1lb3, indicator mn1im32. Level 0 names its picture mn0im1.
ImageMenu::Item ImageMenu::MakeItem(int level, int n, const MenuItemDef& def) {
    const QString picture = QLatin1String(def.Picture);
    const int width = ColumnWidth(def.Width, def.Caption);
    QWidget* row = rows_[level];
    QWidget* column = Column(row, width);
    Item item;
    const QString pn = QStringLiteral("mn%1pn%2").arg(level).arg(n);
    item.StripTop = MakePanel(pn + QLatin1Char('1'), MenuColors::Menu, column);
    item.StripTop->setGeometry(0, 0, width, 5);
    item.Picture = new TImageX(column);
    item.Picture->setObjectName(level == 0 ? QStringLiteral("mn0im%1").arg(n)
                                           : QStringLiteral("mn1im") + QString::number(n) +
                                                 QLatin1Char('1'));
    item.Picture->SetAutoSize(false);
    item.Picture->setGeometry(0, 5, width, 48);
    item.Picture->setCursor(Qt::PointingHandCursor);
    item.Caption = Caption(QStringLiteral("mn%1lb%2").arg(level).arg(n),
                           QString::fromUtf8(def.Caption), column, width);
    item.StripBottom = MakePanel(pn + QLatin1Char('2'), MenuColors::Menu, column);
    item.StripBottom->setGeometry(0, 68, width, 15);
    // The top row shows its bottom strip only while selected, and has no indicator, so Indicator
    // stays null there.
    if (level == 0) {
        item.StripBottom->hide();
    } else {
        item.Indicator = new QLabel(item.StripBottom);
        item.Indicator->setObjectName(QStringLiteral("mn1im") + QString::number(n) +
                                      QLatin1Char('2'));
        item.Indicator->setPixmap(MenuPicture(QStringLiteral("indicator")));
        // The mark is centred under the column: a 61-pixel column puts the 15-pixel mark at x =
        // 23.
        item.Indicator->setGeometry((width - 15) / 2, 0, 15, 15);
        item.Indicator->hide();
    }
    // Index 0 is normal, 1 hover, 2 pressed; SetMenuState passes kind 0 or 1 straight through as
    // the index, and DrawSelected uses 2.
    item.Pictures = new ImageList(QStringLiteral("imlState%1%2").arg(level).arg(n),
                                  {MenuPicture(picture, PictureState::Normal),
                                   MenuPicture(picture, PictureState::Hover),
                                   MenuPicture(picture, PictureState::Pressed)},
                                  this);
    item.Picture->SetPicture(item.Pictures->Picture(0));

    // Picture and caption send the same events, so pointing at either lights the whole item; a
    // click only emits ItemClicked, and the selection is drawn when SetMenuState gets kind 2.
    connect(item.Picture, &TImageX::OnMouseEnter, this, [=, this] { SetMenuState(level, n, 1); });
    connect(item.Picture, &TImageX::OnMouseLeave, this, [=, this] { SetMenuState(level, n, 0); });
    connect(item.Picture, &TImageX::OnClick, this, [=, this] { Q_EMIT ItemClicked(level, n); });
    connect(item.Caption, &MenuLabel::MouseEntered, this, [=, this] { SetMenuState(level, n, 1); });
    connect(item.Caption, &MenuLabel::MouseLeft, this, [=, this] { SetMenuState(level, n, 0); });
    connect(item.Caption, &MenuLabel::Clicked, this, [=, this] { Q_EMIT ItemClicked(level, n); });
    return item;
}

// The layout is kept so that sub-menus built later by BuildActRowOnce can be inserted into it;
// before then only subMenus_[0] exists to add.
void ImageMenu::AddTo(QBoxLayout* rows) {
    rowsLayout_ = rows;
    rows->addWidget(mainMenu_);
    for (QWidget* subMenu : subMenus_)
        rows->addWidget(subMenu);
}

void ImageMenu::BuildTopRow(QWidget* row) {
    Item acts = MakeItem(0, 1, TopRowItems()[0]);
    acts.SubMenu = subMenus_[0];
    top_ << acts;
    // The stretch after the item holds it at the row's left end.
    static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
}

void ImageMenu::BuildActRow(QWidget* row) {
    for (int n = 1; n <= ActRowItems().size(); ++n) {
        Item item = MakeItem(1, n, ActRowItems()[n - 1]);
        if (n >= 2)
            item.SubMenu = subMenus_[n - 1];
        act_ << item;
    }
    static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
    // The close button goes after the stretch, at the row's right end.
    MakeButtonColumn(row, ActRowClose());
}

void ImageMenu::BuildSheetRow(QWidget* row) {
    for (const MenuButtonDef& def : SheetRowButtons())
        MakeButtonColumn(row, def);
    static_cast<QHBoxLayout*>(row->layout())->addStretch(1);
    MakeButtonColumn(row, SheetRowClose());
}

// The parties and help buttons stand at the right end whatever row shows.
void ImageMenu::BuildRightSide(QWidget* menu) {
    auto* side = new QWidget(menu);
    side->setObjectName(QStringLiteral("pnMainMenuRight"));
    auto* layout = new QHBoxLayout(side);
    layout->setContentsMargins(28, 0, 8, 0);
    layout->setSpacing(6);
    // Added after the three rows without a stretch factor, so the rows take the spare width and
    // this panel keeps the right end.
    menu->layout()->addWidget(side);
    side_ = side;
    for (const MenuButtonDef& def : RightSideButtons())
        MakeButtonColumn(side, def);
}

// Unlike the row items, these buttons draw hover and press through TImageX's own pictures, without
// going through SetMenuState.
QWidget* ImageMenu::MakeButtonColumn(QWidget* row, const MenuButtonDef& def) {
    const QString picture = QLatin1String(def.Picture);
    const int width = ColumnWidth(def.Width, def.Caption);
    const QString hint = QString::fromUtf8(def.Hint);
    QWidget* column = Column(row, width);
    auto* image = new TImageX(column);
    image->setObjectName(QLatin1String(def.Image));
    image->SetAutoSize(false);
    image->setGeometry(0, 5, width, 48);
    image->SetPicture(MenuPicture(picture, PictureState::Normal));
    image->SetHoverPicture(MenuPicture(picture, PictureState::Hover));
    image->SetHoverClick(MenuPicture(picture, PictureState::Pressed));
    image->SetHoverEnabled(true);
    image->SetChangeOnClick(true);
    image->setCursor(Qt::PointingHandCursor);
    MenuLabel* label =
        Caption(QLatin1String(def.Label), QString::fromUtf8(def.Caption), column, width);
    // An empty hint leaves both the picture and the caption without a tooltip.
    if (!hint.isEmpty()) {
        image->setToolTip(hint);
        label->setToolTip(hint);
    }
    BindToAction(image, QLatin1String(def.Action));
    BindToAction(label, QLatin1String(def.Action));
    return column;
}

// Parented to the window, not the bar; AddTo or BuildActRowOnce places it below the bar. Spacing
// 22 and right margin 16 are SubMenuFit's widest values. It starts hidden, and DrawSelected shows
// it.
QWidget* ImageMenu::BuildSubMenu(const SubMenuDef& def) {
    QWidget* panel = MakePanel(QLatin1String(def.Name), MenuColors::Selected, window_);
    panel->setFixedHeight(40);
    auto* layout = new QHBoxLayout(panel);
    layout->setContentsMargins(kRowIndent, 0, 16, 0);
    layout->setSpacing(22);
    // A narrow window cuts the row short rather than growing to hold it.
    panel->setMinimumWidth(1);
    for (const SubMenuLabelDef& entry : def.Labels) {
        auto* label = new MenuLabel(QString::fromUtf8(entry.Caption), panel);
        label->setObjectName(QLatin1String(entry.Name));
        label->setFont(SubMenuFont());
        label->SetColors(MenuColors::Selected, MenuColors::Caption);
        // Each label swaps its own hover colours, apart from the item state machine.
        connect(label, &MenuLabel::MouseEntered, label,
                [label] { label->SetColors(MenuColors::Selected, MenuColors::Hover); });
        connect(label, &MenuLabel::MouseLeft, label,
                [label] { label->SetColors(MenuColors::Selected, MenuColors::Caption); });
        BindToAction(label, QLatin1String(entry.Action));
        layout->addWidget(label);
    }
    layout->addStretch(1);
    new SubMenuFit(panel);
    panel->hide();
    return panel;
}

// With no action of that name, the label is disabled and nothing is connected; otherwise a click
// triggers the action, and the label's enabled state follows the action's from then on.
void ImageMenu::BindToAction(MenuLabel* label, const QString& name) {
    QAction* action = FindByName<QAction>(window_, name);
    if (!action) {
        label->setEnabled(false);
        return;
    }
    connect(label, &MenuLabel::Clicked, action, &QAction::trigger);
    label->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, label, &QWidget::setEnabled);
}

void ImageMenu::BindToAction(TImageX* image, const QString& name) {
    QAction* action = FindByName<QAction>(window_, name);
    if (!action) {
        image->setEnabled(false);
        return;
    }
    image->setEnabled(action->isEnabled());
    connect(action, &QAction::enabledChanged, image, &QWidget::setEnabled);
    // The image checks the action's enabled state again before triggering it.
    connect(image, &TImageX::OnClick, action, [action] {
        if (action->isEnabled())
            action->trigger();
    });
}

// Level 0 reads the top row and any other level the act row; n counts from 1, so -1, 0 or a number
// past the row gives null, and a Cur or Sel of -1 draws nothing.
ImageMenu::Item* ImageMenu::ItemAt(int level, int n) {
    QList<Item>& row = level == 0 ? top_ : act_;
    return n >= 1 && n <= row.size() ? &row[n - 1] : nullptr;
}

void ImageMenu::ShowPicture(Item& item, int index) {
    item.Picture->SetPicture(item.Pictures->Picture(index));
}

// On the act row this also hides the item's sub-menu; on the top row it hides the strips.
void ImageMenu::DrawNormal(int level, Item& item) {
    ShowPicture(item, 0);
    item.Caption->SetColors(MenuColors::Menu, MenuColors::Caption);
    SetPanelColor(item.StripTop, MenuColors::Menu);
    SetPanelColor(item.StripBottom, MenuColors::Menu);
    if (level == 0) {
        item.StripTop->hide();
        item.StripBottom->hide();
    } else {
        item.Indicator->hide();
        if (item.SubMenu)
            item.SubMenu->hide();
    }
}

// Strips, caption and sub-menu take the selected colour together, so the item and its sub-menu
// read as one block.
void ImageMenu::DrawSelected(int level, Item& item) {
    ShowPicture(item, 2);
    item.Caption->SetColors(MenuColors::Selected, MenuColors::Hover);
    SetPanelColor(item.StripTop, MenuColors::Selected);
    SetPanelColor(item.StripBottom, MenuColors::Selected);
    if (level == 0) {
        item.StripTop->show();
        item.StripBottom->show();
    } else {
        item.Indicator->show();
    }
    if (item.SubMenu)
        item.SubMenu->show();
}

// Level 1 calls EnterActRow on every event, which builds the act row on the first one; focus moves
// only when that row was hidden.
void ImageMenu::SetMenuState(int level, int item, int kind) {
    if (level == -1) {
        Reset();
        return;
    }
    if (level == 2) {
        EnterSheetRow();
        return;
    }
    if (level != 0 && level != 1)
        return;
    if (level == 1)
        EnterActRow();

    Item* it = ItemAt(level, item);
    // Hover never redraws the item the last click chose, so that item keeps its pressed picture;
    // the caption keeps its background and changes only its text colour.
    if (kind == 0 || kind == 1) {
        if (item == CurMenuItem || !it)
            return;
        ShowPicture(*it, kind);
        it->Caption->SetColors(it->Caption->BackgroundColor(),
                               kind == 1 ? MenuColors::Hover : MenuColors::Caption);
    } else if (kind == 2) {
        // Clicking the selected item again does nothing. With Sel 2 and Cur 3: item 2 is drawn
        // normal, SelMenuItem becomes 3, and item 3 is drawn selected.
        if (SelMenuItem == CurMenuItem)
            return;
        if (Item* selected = ItemAt(level, SelMenuItem))
            DrawNormal(level, *selected);
        SelMenuItem = CurMenuItem;
        if (Item* chosen = ItemAt(level, CurMenuItem))
            DrawSelected(level, *chosen);
    }
}

void ImageMenu::Reset() {
    // Read before the rows change: focus moves only if the menu had it and the top row was hidden,
    // that is, when the row really changes.
    const bool hadFocus = keys_->MenuHasFocus() && rows_[0]->isHidden();
    rows_[0]->show();
    rows_[1]->hide();
    rows_[2]->hide();
    subMenus_[0]->hide();
    Item& acts = top_[0];
    // The top item takes the row's own panel colour rather than a fixed one.
    SetPanelColor(acts.StripTop, PanelColor(rows_[0]));
    acts.Caption->SetColors(PanelColor(rows_[0]), acts.Caption->TextColor());
    SetPanelColor(acts.StripBottom, PanelColor(rows_[0]));
    acts.StripBottom->hide();
    for (Item& item : act_) {
        SetPanelColor(item.StripTop, MenuColors::Menu);
        SetPanelColor(item.StripBottom, MenuColors::Menu);
        item.Indicator->hide();
        item.Caption->SetColors(MenuColors::Menu, MenuColors::Caption);
        if (item.SubMenu)
            item.SubMenu->hide();
    }
    // After a reset no item is chosen or selected, so the next click draws its selection from
    // scratch.
    CurMenuItem = -1;
    SelMenuItem = -1;
    mainMenu_->setFixedHeight(kMenuHeight);
    ShowPicture(acts, 0);
    for (Item& item : act_)
        ShowPicture(item, 0);
    if (hadFocus)
        keys_->FocusMenu();
}

void ImageMenu::EnterActRow() {
    const bool hadFocus = keys_->MenuHasFocus() && rows_[1]->isHidden();
    BuildActRowOnce();
    rows_[0]->hide();
    subMenus_[0]->hide();
    rows_[2]->hide();
    rows_[1]->show();
    mainMenu_->setFixedHeight(kMenuHeight);
    // The top item goes back to its normal picture, since it may have been left hovered or
    // pressed.
    ShowPicture(top_[0], 0);
    if (hadFocus)
        keys_->FocusMenu();
}

void ImageMenu::EnterSheetRow() {
    const bool hadFocus = keys_->MenuHasFocus() && rows_[2]->isHidden();
    BuildSheetRowOnce();
    rows_[0]->hide();
    subMenus_[0]->hide();
    rows_[1]->hide();
    // The act row's selection drawing is cleared while that row is hidden, and Cur and Sel go back
    // to -1, so a return to the act row shows no item selected.
    for (Item& item : act_) {
        if (item.SubMenu)
            item.SubMenu->hide();
        item.Indicator->hide();
        // The strip above stays in place, in the bar's colour, so that a later selection
        // draws the item as one column again.
        SetPanelColor(item.StripTop, MenuColors::Menu);
        SetPanelColor(item.StripBottom, MenuColors::Menu);
        item.Caption->SetColors(MenuColors::Menu, item.Caption->TextColor());
        ShowPicture(item, 0);
    }
    rows_[2]->show();
    mainMenu_->setFixedHeight(kMenuHeight);
    CurMenuItem = -1;
    SelMenuItem = -1;
    if (hadFocus)
        keys_->FocusMenu();
}

void ImageMenu::MakeKeys() {
    QList<MenuKeys::Row> rows;
    for (QWidget* row : rows_) {
        MenuKeys::Row r{row, {}};
        // A row not yet built has no pictures, so it adds no stops until RemakeKeys runs.
        for (TImageX* picture : row->findChildren<TImageX*>())
            r.stops << picture;
        rows << r;
    }
    QList<QWidget*> side;
    for (TImageX* picture : side_->findChildren<TImageX*>())
        side << picture;
    QList<MenuKeys::SubMenu> subMenus;
    // Each item that has a sub-menu is paired with its picture for the keyboard.
    for (const QList<Item>* row : {&top_, &act_}) {
        for (const Item& item : *row) {
            if (item.SubMenu)
                subMenus << MenuKeys::SubMenu{item.SubMenu, item.Picture};
        }
    }
    // MenuKeys is parented to this object; RemakeKeys deletes it before building it again.
    keys_ = new MenuKeys(rows, subMenus, side, this);
    for (QWidget* stop : keys_->Stops()) {
        if (auto* picture = qobject_cast<TImageX*>(stop))
            picture->SetFocusColor(MenuColors::Hover);
    }
}

void ImageMenu::FocusMenu() {
    keys_->FocusMenu();
}
