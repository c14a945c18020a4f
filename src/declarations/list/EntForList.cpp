/*
 * A dialog that lists the act's saved declarations by kind. The kind list on the left picks which
 * kind's rows fill the one-column grid, and each grid item keeps its key under Qt::UserRole. A
 * change of row or kind rereads that row through the EntForIndexReader and redraws the panel on
 * the right. The rows of every kind are read once in the constructor and again only after a
 * delete. Enter or a double click ends the dialog with SelKind and SelCode set, while the PDF and
 * delete buttons act on the current row.
 */
#include "EntForList.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/widgets/RowList.h"
#include "declarations/list/EntForIndex.h"
#include "declarations/list/EntForIndexReader.h"
#include "declarations/list/EntForPdf.h"
#include "platform/base/Fonts.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// Sets the object name and returns the same widget, so creation, naming and assignment fit in one
// expression.
template <class W> W* Named(W* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

// Parallel arrays. Index f gives the value label's name suffix and its caption, in the order
// ShowIndex fills them: AFM, BigName, Name, FName.
const char16_t* const kValueNames[] = {u"AFM", u"BigName", u"Name", u"FName"};
const char16_t* const kValueCaptions[] = {u"Α.Φ.Μ. :", u"Επώνυμο/ία :", u"Όνομα :", u"Πατρώνυμο :"};

} // namespace

TfiEntForList::TfiEntForList(QWidget* parent)
    : QDialog(parent), reader_(std::make_unique<EntForIndexReader>()) {
    setObjectName(u"fiEntForList"_s);
    setWindowTitle(u"Κατάλογος Δηλώσεων Φορολογίας"_s);
    resize(820, 560);

    auto* heading = new QLabel(u"Δηλώσεις φορολογίας"_s, this);
    lbEntFor = Named(new QListWidget(this), u"lbEntFor"_s);
    lbEntFor->setFont(ScreenFont(u"Arial"_s, 11));
    for (DeclKind kind : DeclKinds)
        lbEntFor->addItem(DefOf(kind).item);
    // Fixed to exactly three rows plus both frame edges and 4 pixels, one row for each of the
    // three declaration kinds.
    lbEntFor->setFixedHeight(lbEntFor->sizeHintForRow(0) * 3 + 2 * lbEntFor->frameWidth() + 4);
    heading->setBuddy(lbEntFor);
    connect(lbEntFor, &QListWidget::currentRowChanged, this, &TfiEntForList::lbEntForClick);

    grListEntFor = Named(new QTableWidget(0, 1, this), u"grListEntFor"_s);
    grListEntFor->setHorizontalHeaderLabels({u"Περιγραφή"_s});
    grListEntFor->setColumnWidth(0, 305);
    grListEntFor->horizontalHeader()->setStretchLastSection(true);
    grListEntFor->verticalHeader()->hide();
    MakeRowList(grListEntFor);
    grListEntFor->installEventFilter(this);
    // Writes the current row's key into dbedCode. Its textChanged rebuilds the panel, so moving to
    // a row with a different key redraws it.
    connect(grListEntFor, &QTableWidget::currentCellChanged, this,
            [this] { dbedCode->setText(QString::number(CurrentCode())); });
    connect(grListEntFor, &QTableWidget::cellDoubleClicked, this,
            &TfiEntForList::grListEntForDblClick);

    // Holds the current row's key; every change of row or kind rebuilds the index panel.
    dbedCode = Named(new QLineEdit(this), u"dbedCode"_s);
    dbedCode->hide();

    auto* group = Named(new QGroupBox(u"Στοιχεία εντύπου"_s, this), u"GroupBox1"_s);
    auto* panel = new QVBoxLayout(group);
    pnTitle = Named(new QLabel(group), u"pnTitle"_s);
    pnTitle->setFont(ScreenFont(u"Arial"_s, 12, true));
    pnTitle->setAlignment(Qt::AlignCenter);
    pnTitle->setFrameShape(QFrame::StyledPanel);
    pnTitle->setMinimumHeight(30);
    panel->addWidget(pnTitle);
    pnAxia = Named(new QFrame(group), u"pnAxia"_s);
    auto* axia = new QHBoxLayout(pnAxia);
    axia->setContentsMargins(4, 2, 4, 2);
    lbAxia = Named(new QLabel(pnAxia), u"lbAxia"_s);
    lbTAxia = Named(new QLabel(pnAxia), u"lbTAxia"_s);
    lbTAxia->setTextInteractionFlags(Qt::TextSelectableByMouse);
    axia->addWidget(lbAxia);
    axia->addWidget(lbTAxia, 1);
    pnAxia->hide();
    panel->addWidget(pnAxia);
    QFont bold = ScreenFont(u"Arial"_s, 9, true);
    // Five party frames, matching EntForIndex::MaxPanels. Each starts hidden and is shown only
    // when the index has a party for it.
    for (int n = 1; n <= 5; ++n) {
        QFrame* p = Named(new QFrame(group), u"pnYpox%1"_s.arg(n));
        p->setFrameShape(QFrame::StyledPanel);
        auto* grid = new QGridLayout(p);
        grid->setContentsMargins(4, 2, 4, 2);
        grid->setVerticalSpacing(0);
        lbYpoxreos[n - 1] = Named(new QLabel(p), u"lbYpoxreos%1"_s.arg(n));
        lbYpoxreos[n - 1]->setFont(bold);
        grid->addWidget(lbYpoxreos[n - 1], 0, 0, 1, 4);
        for (int f = 0; f < 4; ++f) {
            auto* caption = new QLabel(QString::fromUtf16(kValueCaptions[f]), p);
            QLabel* value =
                Named(new QLabel(p), u"lbPn%1%2"_s.arg(n).arg(QString::fromUtf16(kValueNames[f])));
            values_[n - 1][f] = value;
            // Row 0 holds the title. The fields go two to a row: AFM in row 1, columns 0–1;
            // BigName in row 1, columns 2–3; Name in row 2, columns 0–1; FName in row 2, columns
            // 2–3.
            grid->addWidget(caption, 1 + f / 2, 2 * (f % 2));
            grid->addWidget(value, 1 + f / 2, 2 * (f % 2) + 1);
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        p->hide();
        pnYpox[n - 1] = p;
        panel->addWidget(p);
    }
    panel->addStretch(1);

    imPDF =
        RowPictureButton(this, u"imPDF"_s, QStyle::SP_FileIcon, u"Εκτύπωση τρέχουσας δήλωσης"_s);
    imDelete = RowPictureButton(this, u"imDelete"_s, QStyle::SP_TrashIcon,
                                u"Διαγραφή τρέχουσας δήλωσης"_s);
    // Its window is not part of this program: it does nothing.
    imAxia = RowPictureButton(this, u"imAxia"_s, QStyle::SP_FileDialogInfoView,
                              u"Οικονομικά στοιχεία δήλωσης"_s);
    // imAxia is left unconnected.
    connect(imPDF, &QToolButton::clicked, this, &TfiEntForList::imPDFClick);
    connect(imDelete, &QToolButton::clicked, this, &TfiEntForList::imDeleteClick);

    auto* left = new QVBoxLayout;
    left->addWidget(heading);
    left->addWidget(lbEntFor);
    left->addWidget(grListEntFor, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    for (QToolButton* b : {imPDF, imDelete, imAxia})
        buttons->addWidget(b);
    auto* right = new QVBoxLayout;
    right->addWidget(group, 1);
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left, 4);
    layout->addLayout(right, 5);
    setTabOrder(lbEntFor, grListEntFor);
    setTabOrder(grListEntFor, imPDF);
    setTabOrder(imPDF, imDelete);
    setTabOrder(imDelete, imAxia);

    connect(dbedCode, &QLineEdit::textChanged, this, &TfiEntForList::dbedCodeChange);

    // Each kind is read in turn. Every failure is collected, and all of them are reported together
    // in one error message.
    QStringList unread;
    for (DeclKind kind : DeclKinds) {
        QString error;
        if (!ReadDeclarations(kind, &rows_[int(kind)], &error))
            unread << DefOf(kind).item + u": "_s + error;
    }
    if (!unread.isEmpty()) {
        ShowMessage(u"Δεν ήταν δυνατό να διαβαστούν όλες οι δηλώσεις της πράξης.\n"_s +
                        unread.join(u'\n'),
                    PromptKind::Error);
    }
    // Selecting the first kind that has rows fires currentRowChanged, which fills the grid on its
    // first row. When every kind is empty, no kind becomes current, and the grid and panel stay
    // empty.
    for (DeclKind kind : DeclKinds) {
        if (!rows_[int(kind)].empty()) {
            lbEntFor->setCurrentRow(int(kind));
            break;
        }
    }
    grListEntFor->setFocus();
}

TfiEntForList::~TfiEntForList() = default;

int TfiEntForList::ShownKind() const {
    return lbEntFor->currentRow();
}

void TfiEntForList::lbEntForClick() {
    ShowRows(0);
}

// The shown kind's rows, the grid on row (or the last), the panel on it.
void TfiEntForList::ShowRows(int row) {
    const int kind = ShownKind();
    const std::vector<SavedDeclaration> none;
    // A current row of -1, meaning no kind is selected, shows an empty grid through the local
    // none.
    const std::vector<SavedDeclaration>& rows = kind >= 0 ? rows_[size_t(kind)] : none;
    // Blocked so that clearing, refilling and selecting do not each fire currentCellChanged. The
    // panel is rebuilt once at the end instead.
    const QSignalBlocker quiet(grListEntFor);
    grListEntFor->clearContents();
    grListEntFor->setRowCount(int(rows.size()));
    for (int r = 0; r < int(rows.size()); ++r) {
        auto* item = new QTableWidgetItem(rows[size_t(r)].Descr);
        item->setData(Qt::UserRole, rows[size_t(r)].InCode);
        grListEntFor->setItem(r, 0, item);
    }
    if (!rows.empty())
        grListEntFor->selectRow(std::min(row, int(rows.size()) - 1));
    // Another kind may hold a row of the same key: the panel is rebuilt all the same.
    const QSignalBlocker same(dbedCode);
    dbedCode->setText(QString::number(CurrentCode()));
    dbedCodeChange();
}

qint32 TfiEntForList::CurrentCode() const {
    const QTableWidgetItem* item = grListEntFor->item(grListEntFor->currentRow(), 0);
    // Returns 0 when no row is current, and every caller treats a key of 0 or less as no
    // declaration.
    return item ? item->data(Qt::UserRole).toInt() : 0;
}

void TfiEntForList::dbedCodeChange() {
    const int kind = ShownKind();
    const qint32 code = CurrentCode();
    // An empty EntForIndex clears the title and amount texts and hides every party frame.
    ShowIndex(kind >= 0 && code > 0 ? reader_->Read(DeclKind(kind), code) : EntForIndex{});
}

void TfiEntForList::ShowIndex(const EntForIndex& index) {
    pnTitle->setText(index.Title);
    lbAxia->setText(index.AxiaCaption);
    lbTAxia->setText(index.AxiaText);
    pnAxia->setVisible(index.AxiaShown);
    for (int n = 0; n < 5; ++n) {
        // Frames beyond the index's count are hidden but keep their old texts. Those texts are
        // overwritten before the frame is shown again.
        const bool shown = n < int(index.Panels.size());
        if (shown) {
            const EntForParty& p = index.Panels[size_t(n)];
            lbYpoxreos[n]->setText(p.Title);
            const QString texts[] = {p.AFM, p.BigName, p.Name, p.FName};
            for (int f = 0; f < 4; ++f)
                values_[n][f]->setText(texts[f]);
        }
        pnYpox[n]->setVisible(shown);
    }
}

void TfiEntForList::grListEntForDblClick() {
    const qint32 code = CurrentCode();
    if (ShownKind() < 0 || code <= 0)
        return;
    // The chosen kind and key are stored before done(1) closes the dialog with result 1.
    SelKind = DeclKind(ShownKind());
    SelCode = code;
    done(1);
}

void TfiEntForList::imPDFClick() {
    // Does nothing, with no message, when no kind or row is current.
    if (const qint32 code = CurrentCode(); ShownKind() >= 0 && code > 0)
        ExportDeclarationPdf(DeclKind(ShownKind()), code);
}

void TfiEntForList::imDeleteClick() {
    const int kind = ShownKind();
    const qint32 code = CurrentCode();
    if (kind < 0 || code <= 0)
        return;
    // Nothing is deleted unless the user answers yes.
    if (!AskYesNoDefaultNo(u"Να γίνει η διαγραφή της δήλωσης;"_s))
        return;
    QString error;
    const DeleteResult result = DeleteDeclaration(DeclKind(kind), code, &error);
    if (result == DeleteResult::Failed) {
        ShowMessage(u"Δεν ήταν δυνατή η διαγραφή της δήλωσης.\n"_s + error, PromptKind::Error);
        return;
    }
    // NotFound still falls through to the reread below, so a row missing from the file leaves the
    // grid.
    if (result == DeleteResult::NotFound)
        ShowMessage(u"Η δήλωση δεν βρέθηκε στο αρχείο της πράξης· δεν διαγράφηκε τίποτα."_s,
                    PromptKind::Warning);
    // The rows read again: the grid stands where the row was, on its neighbour.
    const int row = grListEntFor->currentRow();
    if (!ReadDeclarations(DeclKind(kind), &rows_[size_t(kind)], &error))
        ShowMessage(u"Δεν ήταν δυνατό να διαβαστούν οι δηλώσεις της πράξης.\n"_s + error,
                    PromptKind::Error);
    ShowRows(row);
}

bool TfiEntForList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grListEntFor && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // A key with any modifier other than the keypad's is passed on untouched. Shift+Delete or
        // Ctrl+Enter keep their default handling, while the keypad's Enter still opens the
        // declaration.
        if (key->modifiers() & ~Qt::KeypadModifier)
            return QDialog::eventFilter(watched, event);
        switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            grListEntForDblClick();
            return true;
        case Qt::Key_Delete:
            // Goes through the same confirmation as the delete button.
            imDeleteClick();
            return true;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfiEntForList::showEvent(QShowEvent* event) {
    // The window is centred after the base handler runs, using its current frame size. It centres
    // on its own screen, or on the primary screen when it has none.
    QDialog::showEvent(event);
    if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        QRect frame = frameGeometry();
        frame.moveCenter(s->availableGeometry().center());
        move(frame.topLeft());
    }
}
