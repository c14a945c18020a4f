#include "Replica.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>

namespace {

// Encodes in memory through a QBuffer that writes into bytes.
QByteArray Png(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Empty or unreadable bytes leave a null pixmap.
QPixmap Decoded(const QByteArray& png) {
    QPixmap pixmap;
    pixmap.loadFromData(png, "PNG");
    return pixmap;
}

// What a widget paints itself, its children left out; none when it paints nothing or only
// fills its background with one colour (the copy fills it as the program does).
QByteArray OwnPainting(QWidget* w) {
    // With empty render flags, neither the children nor the window background are drawn, so only
    // the widget's own painting lands on the transparent image.
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    w->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    // Any pixel that differs from the top-left one counts as painting; a null image has no rows
    // and yields none.
    const QRgb first = image.isNull() ? 0 : image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] != first)
                return Png(image);
        }
    }
    return {};
}

// A class name starting with Q is taken as Qt's own, whose look the copy's stock widgets already
// give.
bool IsQtClass(const QWidget* w) {
    return w->metaObject()->className()[0] == 'Q';
}

} // namespace

Replica Replica::Of(QWidget* shown, const QStringList& standIns, bool withHidden) {
    Replica r;
    r.title_ = shown->windowTitle();
    r.root_ = Read(shown, {standIns, withHidden});
    // The root is placed at the origin, since Build uses only its size for the top-level window.
    r.root_.geometry = QRect(QPoint(), shown->size());
    return r;
}

void Replica::ReadChildren(QWidget* w, const Reading& how, Node& node) {
    const QObjectList children = w->children(); // reading a child may polish it, adding some
    for (QObject* o : children) {
        auto* child = qobject_cast<QWidget*>(o);
        // Windows are skipped, and so are hidden children unless withHidden is set. isHidden is
        // true only for a widget hidden itself, so a child hidden only through its parent is still
        // read.
        if (child && !child->isWindow() && (how.withHidden || !child->isHidden()))
            node.children.push_back(Read(child, how));
    }
}

Replica::Node Replica::Read(QWidget* w, const Reading& how) {
    Node n;
    n.geometry = w->geometry();
    n.visible = !w->isHidden();
    n.enabled = !w->testAttribute(Qt::WA_Disabled);
    n.autoFill = w->autoFillBackground();
    n.ownPalette = w->testAttribute(Qt::WA_SetPalette);
    n.palette = w->palette();
    n.ownFont = w->testAttribute(Qt::WA_SetFont);
    n.font = w->font();
    n.styleSheet = w->styleSheet();
    n.name = w->objectName();
    if (how.standIns.contains(n.name)) {
        n.kind = Node::StandIn;
        return n;
    }
    // Each tab page becomes a nameless node that holds the page's children; Make uses only those
    // children.
    if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
        n.kind = Node::Tabs;
        n.current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            n.tabTexts << tabs->tabText(i);
            Node page;
            ReadChildren(tabs->widget(i), how, page);
            n.children.push_back(std::move(page));
        }
        return n;
    }
    // A combo box keeps only its current text, and a line box only its text and read-only state;
    // neither has its children read.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        n.kind = Node::Combo;
        n.text = combo->currentText();
        return n;
    }
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        n.kind = Node::Line;
        n.text = line->text();
        n.readOnly = line->isReadOnly();
        return n;
    }
    // A scroll box's contents are widgets like any other: the copy builds them.
    if (auto* scroll = qobject_cast<QScrollArea*>(w); scroll && scroll->widget()) {
        n.kind = Node::Scroll;
        n.frame = scroll->frameShape();
        n.resizable = scroll->widgetResizable();
        n.scrolled = {scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()};
        n.children.push_back(Read(scroll->widget(), how));
        return n;
    }
    // Other scroll areas, such as text boxes and item views, are copied as a grab that includes
    // their children, so their contents are not read as widgets.
    if (qobject_cast<QAbstractScrollArea*>(w)) {
        n.kind = Node::Picture;
        n.picture = Png(w->grab().toImage());
        return n;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        n.text = button->text();
        n.checked = button->isChecked();
        // Check, radio and tool buttons are tested before the push-button default; no button has
        // its children read.
        n.kind = qobject_cast<QCheckBox*>(w)      ? Node::Check
                 : qobject_cast<QRadioButton*>(w) ? Node::Radio
                 : qobject_cast<QToolButton*>(w)  ? Node::Tool
                                                  : Node::Push;
        if (!button->icon().isNull())
            n.picture = Png(button->icon().pixmap(button->iconSize()).toImage());
        return n;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        n.kind = Node::Label;
        n.text = label->text();
        n.alignment = int(label->alignment());
        if (!label->pixmap().isNull())
            n.picture = Png(label->pixmap().toImage());
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        n.kind = Node::Group;
        n.text = group->title();
    } else if (!IsQtClass(w)) {
        n.picture = OwnPainting(w);
        if (!n.picture.isEmpty())
            n.kind = Node::Picture;
    }
    ReadChildren(w, how, n);
    return n;
}

QWidget* Replica::Make(const Node& n, QWidget* parent, const QHash<QString, QWidget*>& standIns) {
    QWidget* w = nullptr;
    switch (n.kind) {
    case Node::Plain:
        w = new QWidget(parent);
        break;
    case Node::Label:
    // A picture becomes a label that shows the decoded PNG.
    case Node::Picture: {
        auto* label = new QLabel(n.text, parent);
        label->setAlignment(Qt::Alignment(n.alignment));
        if (!n.picture.isEmpty())
            label->setPixmap(Decoded(n.picture));
        w = label;
        break;
    }
    case Node::Line: {
        auto* line = new QLineEdit(n.text, parent);
        line->setReadOnly(n.readOnly);
        w = line;
        break;
    }
    case Node::Push:
    case Node::Tool:
    case Node::Check:
    case Node::Radio: {
        QAbstractButton* b =
            n.kind == Node::Push    ? static_cast<QAbstractButton*>(new QPushButton(parent))
            : n.kind == Node::Tool  ? new QToolButton(parent)
            : n.kind == Node::Check ? static_cast<QAbstractButton*>(new QCheckBox(parent))
                                    : new QRadioButton(parent);
        b->setText(n.text);
        // Check boxes and radio buttons are made checkable so that setChecked takes effect; push
        // and tool buttons never are.
        b->setCheckable(n.kind != Node::Push && n.kind != Node::Tool);
        b->setChecked(n.checked);
        if (!n.picture.isEmpty())
            b->setIcon(QIcon(Decoded(n.picture)));
        w = b;
        break;
    }
    case Node::Group:
        w = new QGroupBox(n.text, parent);
        break;
    case Node::Combo: {
        auto* combo = new QComboBox(parent);
        combo->addItem(n.text);
        w = combo;
        break;
    }
    case Node::Tabs: {
        auto* tabs = new QTabWidget(parent);
        // Each child node is a page: its children are built on a fresh widget, which addTab
        // reparents. A missing tab text gives an empty title.
        for (size_t i = 0; i < n.children.size(); ++i) {
            auto* page = new QWidget;
            for (const Node& c : n.children[i].children)
                Make(c, page, standIns);
            tabs->addTab(page, n.tabTexts.value(int(i)));
        }
        tabs->setCurrentIndex(n.current);
        w = tabs;
        break;
    }
    case Node::Scroll: {
        auto* scroll = new QScrollArea(parent);
        scroll->setFrameShape(QFrame::Shape(n.frame));
        scroll->setWidgetResizable(n.resizable);
        for (const Node& c : n.children)
            scroll->setWidget(Make(c, nullptr, standIns));
        scroll->setGeometry(n.geometry);
        scroll->horizontalScrollBar()->setValue(n.scrolled.x());
        scroll->verticalScrollBar()->setValue(n.scrolled.y());
        w = scroll;
        break;
    }
    case Node::StandIn:
        // The floor's widget is reparented into the copy, so the copy's window owns it and deletes
        // it with itself.
        w = standIns.value(n.name);
        if (!w)
            return nullptr;
        w->setParent(parent);
        break;
    }
    w->setGeometry(n.geometry);
    if (!n.name.isEmpty())
        w->setObjectName(n.name);
    // Font and palette are set only where the original set its own, so every other widget inherits
    // them as in the program.
    if (n.ownFont)
        w->setFont(n.font);
    if (n.ownPalette)
        w->setPalette(n.palette);
    w->setAutoFillBackground(n.autoFill);
    if (!n.styleSheet.isEmpty())
        w->setStyleSheet(n.styleSheet);
    w->setEnabled(n.enabled);
    // Tabs and scroll areas built their children above; building them here again would add them
    // twice.
    if (n.kind != Node::Tabs && n.kind != Node::Scroll) {
        for (const Node& c : n.children)
            Make(c, w, standIns);
    }
    // A hidden node still has its whole subtree built before it is hidden.
    if (!n.visible)
        w->hide();
    return w;
}

std::unique_ptr<QWidget> Replica::Build(const QHash<QString, QWidget*>& standIns) const {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(title_);
    window->resize(root_.geometry.size());
    if (root_.ownPalette)
        window->setPalette(root_.palette);
    if (root_.ownFont)
        window->setFont(root_.font);
    for (const Node& c : root_.children)
        Make(c, window.get(), standIns);
    return window;
}

// Counts every node, including the root and each tab page's node.
int Replica::Count(const Node& node) {
    int count = 1;
    for (const Node& c : node.children)
        count += Count(c);
    return count;
}

int Replica::Count() const {
    return Count(root_);
}

void Replica::Texts(const Node& node, QStringList* out) {
    // An invisible node leaves out the texts of its whole subtree, as a hidden widget hides its
    // children.
    if (!node.visible)
        return;
    if (!node.text.isEmpty())
        out->append(node.text);
    out->append(node.tabTexts);
    for (const Node& c : node.children)
        Texts(c, out);
}

QStringList Replica::Texts() const {
    QStringList texts;
    Texts(root_, &texts);
    texts.sort();
    return texts;
}

void Replica::LineTexts(const Node& node, QList<std::pair<QString, QString>>* out) {
    // Only named line boxes are taken, in tree order, hidden ones included. ClearLineTexts clears
    // exactly the same set, so the two match by name.
    if (node.kind == Node::Line && !node.name.isEmpty())
        out->append({node.name, node.text});
    for (const Node& c : node.children)
        LineTexts(c, out);
}

QList<std::pair<QString, QString>> Replica::LineTexts() const {
    QList<std::pair<QString, QString>> texts;
    LineTexts(root_, &texts);
    return texts;
}

void Replica::ClearLineTexts(Node& node) {
    if (node.kind == Node::Line && !node.name.isEmpty())
        node.text.clear();
    for (Node& c : node.children)
        ClearLineTexts(c);
}

Replica Replica::WithoutLineTexts() const {
    // Copies the whole tree, pictures included, and leaves this replica unchanged.
    Replica blank = *this;
    ClearLineTexts(blank.root_);
    return blank;
}
