/*
 * Builds the pieces that the gift and inheritance declarations' tabs share: the tax grid and its
 * inputs, the person, representative, documents, burdens, exemptions and proxies groups, and the
 * earlier gifts table. Each builder creates its boxes under the names a form looks them up by and
 * lays them out on a grid or form layout. The declaration supplies the callbacks, mostly its tax
 * computation, which run when a box is left, ticked or chosen. Only the earlier gifts table
 * derives values itself: leaving one of its amounts re-sums all four columns into their totals
 * through ShowTotal, which writes a total only when it has changed and fits.
 */
#include "DeclTabs.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/pickers/PickerWidgets.h"
#include "core/widgets/BoxExit.h"
#include "core/widgets/KVEdits.h"
#include "core/widgets/ReadOnlyLook.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "declarations/frame/ResultGrid.h"
#include "declarations/scales/DeclAmountRules.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

QTableWidget* TaxGrid(QWidget* parent) {
    // Rows 8 to 11 stay empty.
    return ResultGrid(parent, u"grDorea"_s, 12, 2, KinshipScales::kRowTitles, 180, 180);
}

// Grid row r of column 1 shows cells[r - 1] for r from 1 to RowCount; row 0 is not written here.
void ShowTaxGrid(QTableWidget* grid, const KinshipScales::Grid& result) {
    const auto cells = KinshipScales::ShowGrid(result);
    for (int row = 1; row <= KinshipScales::RowCount; ++row)
        grid->item(row, 1)->setText(cells[size_t(row - 1)]);
}

QFormLayout* TaxAmounts(QWidget* parent, const QString& axiaCaption,
                        const std::function<void()>& calc) {
    auto* amounts = new QFormLayout;
    const std::pair<const char*, QString> values[] = {
        {"edAxia", axiaCaption},
        {"edProAxia", u"Αξία Προγενέστερων Δωρεών σε ΕΥΡΩ"_s},
        {"edProForos", u"Φόρος Προγενέστερων Δωρεών σε ΕΥΡΩ"_s},
    };
    for (const auto& [name, caption] : values) {
        auto* box = Named<TEditReal>(parent, QLatin1String(name));
        box->setMaximumWidth(140);
        QObject::connect(box, &KVEditBase::Exited, parent, calc);
        amounts->addRow(caption, box);
    }
    return amounts;
}

RadioGroup* TaxChoice(QWidget* parent, const QString& name, const QString& caption,
                      const QStringList& items, const std::function<void()>& calc) {
    auto* group = new RadioGroup(caption, items, int(items.size()), parent);
    group->setObjectName(name);
    group->SetItemIndex(0);
    QObject::connect(group, &RadioGroup::Clicked, parent, calc);
    return group;
}

QCheckBox* TaxCheck(QWidget* parent, const QString& name, const QString& caption,
                    const std::function<void()>& calc) {
    QCheckBox* box = Check(parent, name, caption);
    // clicked, not toggled: QCheckBox raises clicked only for a user's click or click(), so
    // ticking the box from a loaded record does not recompute the tax.
    QObject::connect(box, &QCheckBox::clicked, parent, calc);
    return box;
}

QGroupBox* FirstResidenceGroup(QWidget* parent, const std::function<void()>& calc,
                               std::initializer_list<std::pair<QString, QString>> checks) {
    auto* first = new QGroupBox(u"Απαλλαγή Πρώτης Κατοικίας"_s, parent);
    auto* layout = new QFormLayout(first);
    layout->addRow(TaxCheck(first, u"cbEggamos"_s, u"Ο δικαιούχος είναι έγγαμος"_s, calc));
    auto* edTekna = Named<TEditInt>(first, u"edTekna"_s);
    edTekna->setMaximumWidth(60);
    QObject::connect(edTekna, &KVEditBase::Exited, first, calc);
    layout->addRow(u"Αριθμός Προστατευόμενων τέκνων"_s, edTekna);
    for (const auto& [name, caption] : checks)
        layout->addRow(TaxCheck(first, name, caption, calc));
    return first;
}

void TaxTabLayout(QWidget* content, QTableWidget* grid, QWidget* inputs) {
    auto* layout = new QHBoxLayout(content);
    // Stretch 0 keeps the grid at its own width, the inputs take the rest, and both hang from the
    // top.
    layout->addWidget(grid, 0, Qt::AlignTop);
    layout->addWidget(inputs, 1, Qt::AlignTop);
}

QGroupBox* PersonGroup(QWidget* form, QWidget* parent, const QString& caption,
                       const PersonBlock& block) {
    auto* group = new QGroupBox(caption, parent);
    // Box 1 of every person is a tax-number box. Only box block.typed takes the user's text; every
    // other box gets the read-only look.
    const auto box = [group, &block](int k) -> QLineEdit* {
        const QString name = block.prefix + QString::number(k);
        QLineEdit* e = k == 1 ? Named<TEditAFM>(group, name) : Named(group, name);
        if (k != block.typed)
            SetReadOnlyLook(e); // filled from the parties register
        return e;
    };
    auto* grid = new QGridLayout(group);
    const int across = block.columns;
    for (int c = 0; c < across; ++c)
        grid->setColumnStretch(2 * c + 1, 1);
    int i = 0;
    for (const auto& [k, label] : block.own) {
        // Own boxes run across, then down: with columns 2, the i-th pair sits at row i / 2 with
        // its caption in grid column (i % 2) * 2, so five own boxes take rows 0 to 2.
        grid->addWidget(new QLabel(QString::fromUtf16(label), group), i / across, (i % across) * 2);
        grid->addWidget(box(k), i / across, (i % across) * 2 + 1);
        ++i;
    }
    // Municipality, town, street, number, postcode.
    const auto address = [&](const QString& title, const QString& name, int first) {
        auto* g = new QGroupBox(title, group);
        g->setObjectName(name);
        auto* rows = new QFormLayout(g);
        // With first 10, the municipality is box 13, the town 14, the street 10, the number 11 and
        // the postcode 12.
        const std::pair<int, const char16_t*> labels[] = {{first + 3, u"Δήμος :"},
                                                          {first + 4, u"Πόλη / Δ.Δ. :"},
                                                          {first, u"Οδός :"},
                                                          {first + 1, u"Αριθμός :"},
                                                          {first + 2, u"Τ.Κ. :"}};
        for (const auto& [k, label] : labels) {
            QLineEdit* e = box(k);
            e->setParent(g);
            rows->addRow(QString::fromUtf16(label), e);
        }
        return g;
    };
    // The two addresses side by side, each under half of the boxes' columns.
    const int row = (i + across - 1) / across;
    grid->addWidget(address(u"Διεύθυνση Κατοικίας"_s, block.addresses[0], block.home), row, 0, 1,
                    across);
    grid->addWidget(address(u"Διεύθυνση Επαγγέλματος"_s, block.addresses[1], block.business), row,
                    across, 1, across);
    // The hidden code box is the one the edit picture reads; its number block.code follows the
    // prefix like the other boxes.
    auto* code = Named<TEditInt>(group, block.prefix + QString::number(block.code));
    code->hide();
    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    // An empty add hint gives the pictures their usual hint.
    for (QToolButton* b :
         PartyPictures(form, group, block.tag, block.pictures, {}, code, block.clear, block.done))
        tools->addWidget(b);
    grid->addLayout(tools, row + 1, 0, 1, 2 * across);
    return group;
}

void GeneralFields(QFormLayout* side, QWidget* parent, const QString& dateCaption,
                   const QString& kindCaption) {
    auto* forolDate = Named(parent, u"edForolDate"_s);
    forolDate->setMaximumWidth(100);
    auto* dilType = Named<QComboBox>(parent, u"cbDilType"_s);
    // The first item is empty, so index 0 means no kind is chosen.
    dilType->addItems({QString(), u"Αρχική"_s, u"Συμπληρωματική"_s, u"Τροποποιητική"_s});
    side->addRow(dateCaption, forolDate);
    side->addRow(kindCaption, dilType);
}

QGroupBox* DocumentsGroup(QWidget* parent, int count, int columns) {
    auto* docs = new QGroupBox(u"Δικαιολογητικά"_s, parent);
    auto* grid = new QGridLayout(docs);
    static const char16_t* const letters[] = {u"α) :", u"β) :",  u"γ) :", u"δ) :",
                                              u"ε) :", u"στ) :", u"ζ) :", u"η) :"};
    // Documents fill down the columns, with rows = ceil(count / columns): count 7 over 2 columns
    // gives 4 rows, and document 5 opens the second column at row 0, grid columns 2 and 3. count
    // is taken as at most eight, the number of letters.
    const int rows = (count + columns - 1) / columns;
    for (int k = 1; k <= count; ++k) {
        const int r = (k - 1) % rows, c = (k - 1) / rows * 2;
        grid->addWidget(new QLabel(QString::fromUtf16(letters[k - 1]), docs), r, c);
        grid->addWidget(Named(docs, u"edDik%1"_s.arg(k)), r, c + 1);
        grid->setColumnStretch(c + 1, 1);
    }
    return docs;
}

QGroupBox* RepresentativeGroup(QWidget* parent) {
    return BoxGroup(parent, u"Στοιχεία Αντίκλητου"_s,
                    {{u"Επώνυμο :"_s, Named(parent, u"edAntikBigName"_s)},
                     {u"Όνομα :"_s, Named(parent, u"edAntikName"_s)},
                     {u"Α.Φ.Μ. :"_s, Named<TEditAFM>(parent, u"edAntikAFM"_s)},
                     {u"Τηλέφωνο :"_s, Named(parent, u"edAntikPhone"_s)},
                     {u"Δήμος :"_s, Named(parent, u"edAntikDimos"_s)},
                     {u"Δημ. Διαμ :"_s, Named(parent, u"edAntikDimDiam"_s)},
                     {u"Οδός :"_s, Named(parent, u"edAntikOdos"_s)},
                     {u"Αριθμός :"_s, Named(parent, u"edAntikNum"_s)},
                     {u"Τ.Κ. :"_s, Named(parent, u"edAntikTK"_s)}});
}

QGroupBox* BurdensGroup(QWidget* parent, const QString& caption, const QString& stem, int rows,
                        const std::function<void()>& valueLeft) {
    auto* group = new QGroupBox(caption, parent);
    auto* grid = new QGridLayout(group);
    const char16_t* heads[] = {u"Α/Α", u"Βάρη", u"Αποδεικτικά στοιχεία που συνυποβάλλονται",
                               u"Αξία"};
    for (int c = 0; c < 4; ++c)
        grid->addWidget(new QLabel(QString::fromUtf16(heads[c]), group), 0, c);
    // Row 0 holds the heads, so burden r sits on grid row r: its three text boxes in columns 0 to
    // 2 and its value, a TEditReal, in column 3.
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= 3; ++c) {
            QLineEdit* e = Named(group, u"%1%2_%3"_s.arg(stem).arg(r).arg(c));
            if (c == 1)
                e->setMaximumWidth(40);
            grid->addWidget(e, r, c - 1);
        }
        auto* value = Named<TEditReal>(group, u"%1%2_4"_s.arg(stem).arg(r));
        // An empty valueLeft makes no connection.
        if (valueLeft)
            QObject::connect(value, &KVEditBase::Exited, group, valueLeft);
        grid->addWidget(value, r, 3);
    }
    // Of the spare width the burden takes three parts, the proofs two and the value one; the
    // serial column takes none.
    grid->setColumnStretch(1, 3);
    grid->setColumnStretch(2, 2);
    grid->setColumnStretch(3, 1);
    return group;
}

void TwoOverOne(QWidget* content, QWidget* left, QWidget* right, QWidget* below) {
    auto* grid = new QGridLayout(content);
    grid->addWidget(left, 0, 0);
    grid->addWidget(right, 0, 1, Qt::AlignTop);
    grid->addWidget(below, 1, 0, 1, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);
    // The empty row 2 takes the spare height, so the content stays at the top.
    grid->setRowStretch(2, 1);
}

QGroupBox* ExemptionsGroup(QWidget* parent, const QString& fylloCaption, bool yesFirst) {
    auto* apal = new QGroupBox(u"Απαλλαγές"_s, parent);
    auto* layout = new QVBoxLayout(apal);
    std::pair<QString, QString> first[] = {{u"cbApalFirstYes"_s, u"ΝΑΙ"_s},
                                           {u"cbApalFirstNo"_s, u"ΟΧΙ"_s}};
    // The swap moves each name together with its caption, so each box keeps its name in either
    // order.
    if (!yesFirst)
        std::swap(first[0], first[1]);
    layout->addLayout(YesNo(apal, u"Ζητώ την απαλλαγή πρώτης κατοικίας από το φόρο :"_s,
                            first[0].first, first[0].second, first[1].first, first[1].second));
    auto* fyllo = new QHBoxLayout;
    fyllo->addWidget(new QLabel(fylloCaption, apal), 1);
    auto* edFyllo = Named(apal, u"edFyllo"_s);
    edFyllo->setMaximumWidth(60);
    fyllo->addWidget(edFyllo);
    layout->addLayout(fyllo);
    layout->addLayout(YesNo(apal, u"Επιθυμώ την άμεση φορολογία της ψιλής κυριότητας :"_s,
                            u"cbForolPsiliYes"_s, u"ΝΑΙ"_s, u"cbForolPsiliNo"_s, u"ΟΧΙ"_s));
    return apal;
}

QGroupBox* ProxiesGroup(QWidget* parent, const QString& documentCaption) {
    static const char16_t* const captions[] = {u"Α.Φ.Μ. :", u"Επώνυμο :",   u"Όνομα :",
                                               u"Οδός :",   u"Αριθμός :",   u"Τ.Κ. :",
                                               u"Δήμος :",  u"Δημ. Διαμ :", u"Τηλέφωνο :"};
    auto* proxies = new QGroupBox(u"Στοιχεία πληρεξουσίων"_s, parent);
    auto* layout = new QHBoxLayout(proxies);
    for (int p = 1; p <= 2; ++p) {
        auto* g = new QGroupBox(u"%1ος πληρεξούσιος"_s.arg(p), proxies);
        auto* grid = new QGridLayout(g);
        for (int c = 1; c <= 10; ++c) { // two boxes a row, so that the tab fits the screen
            const QString name = u"edPlirex%1_%2"_s.arg(p).arg(c);
            // Boxes 1 to 9 go two a row at r = (c - 1) / 2: box 9, the phone, sits alone on row 4,
            // and box 10, the document, takes row 5 with its box spanning grid columns 1 to 3.
            const int r = c == 10 ? 5 : (c - 1) / 2, col = c == 10 ? 0 : (c - 1) % 2 * 2;
            const QString caption =
                c == 10 ? documentCaption : QString::fromUtf16(captions[size_t(c - 1)]);
            grid->addWidget(new QLabel(caption, g), r, col);
            grid->addWidget(c == 1 ? Named<TEditAFM>(g, name) : Named(g, name), r, col + 1, 1,
                            c == 10 ? 3 : 1); // the document takes the row
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        layout->addWidget(g);
    }
    return proxies;
}

namespace {

// The captions of amount columns 6 to 9, in order, named in the warning about a sum that is too
// long.
const char16_t* const kEarlierColumns[] = {u"Αξία σε δραχμές", u"Αξία σε ευρώ", u"Φόρος σε δραχμές",
                                           u"Φόρος σε ευρώ"};

// Each total the sum of its column's amounts (columns 6 to 9). A sum that does not fit its total
// refuses the amount left in its column (left: 6 to 9).
void SumEarlierGifts(QWidget* group, const std::array<QString, 4>& totals, int left) {
    for (int i = 0; i < 4; ++i) {
        double sum = 0;
        for (int r = 1; r <= 4; ++r)
            sum += FindByName<TEditReal>(group, u"edProg%1_%2"_s.arg(r).arg(6 + i))->Value;
        auto* total = FindByName<TEditReal>(group, totals[size_t(i)]);
        // A column whose sum fits, or that is not the one just left, goes on. An overflow in
        // another column keeps its old total with no warning; only the column left warns and
        // refuses.
        if (ShowTotal(total, sum) || 6 + i != left)
            continue;
        ShowMessage(DeclAmountRules::SumTooLongText(QString::fromUtf16(kEarlierColumns[i]),
                                                    total->Shown(sum), total->maxLength()),
                    PromptKind::Warning);
        RefuseExit();
    }
}

} // namespace

QGroupBox* EarlierGiftsGroup(QWidget* parent, int columns, bool afmBox,
                             const std::array<QString, 4>& totals) {
    auto* earlier = new QGroupBox(u"Προγενέστερες Δωρεές - Γονικές Παροχές ή Προίκες"_s, parent);
    auto* g = new QGridLayout(earlier);
    // Amount heads span two grid columns, over the drachma and euro columns they name.
    const auto head = [&](const QString& text, int row, int column, int span = 1) {
        auto* label = new QLabel(text, earlier);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        g->addWidget(label, row, column, 1, span);
        return label;
    };
    head(u"Α/Α"_s, 0, 0);
    head(u"Αριθ. - Ημερομηνία Συμβολαίου"_s, 0, 1);
    head(u"Στοιχεία Συμβολαιογράφου"_s, 0, 2, 2);
    head(u"Αρ. Δήλωσης / Δ.Ο.Υ."_s, 0, 4);
    head(u"Αξία"_s, 0, 5, 2);
    head(u"Φόρος"_s, 0, 7, 2);
    if (columns > 9)
        head(u"Ονοματ/μο Γονέα"_s, 0, 9);
    head(u"ΑΦΜ"_s, 1, 2)->setToolTip(u"Δώστε τον ΑΦΜ του συμβολαιογράφου"_s);
    head(u"Ονοματεπώνυμο - Έδρα"_s, 1, 3);
    for (int c : {5, 7}) {
        head(u"Δρχ"_s, 1, c);
        head(u"Ευρώ"_s, 1, c + 1);
    }
    // Data column c sits in grid column c - 1 and row r in grid row r + 1, below the two head
    // rows, so amounts 6 to 9 land in grid columns 5 to 8 under their heads.
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const QString name = u"edProg%1_%2"_s.arg(r).arg(c);
            if (c >= 6 && c <= 9) {
                auto* value = Named<TEditReal>(earlier, name);
                QObject::connect(value, &KVEditBase::Exited, earlier,
                                 [earlier, totals, c] { SumEarlierGifts(earlier, totals, c); });
                g->addWidget(value, r + 1, c - 1);
            } else {
                QLineEdit* e =
                    c == 3 && afmBox ? Named<TEditAFM>(earlier, name) : Named(earlier, name);
                if (c == 1)
                    e->setMaximumWidth(34);
                g->addWidget(e, r + 1, c - 1);
            }
        }
    }
    // The totals take grid row 6, right below the last amount row, in grid columns 5 to 8 under
    // the amounts they add up.
    g->addWidget(new QLabel(u"Σύνολα :"_s, earlier), 6, 4, Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        auto* total = Named<TEditReal>(earlier, totals[size_t(i)]);
        SetReadOnlyLook(total); // the sum of its column
        g->addWidget(total, 6, 5 + i);
    }
    // Grid column c holds data column c + 1, so c < columns keeps only built columns: with columns
    // 9, grid column 9, the parent's name, gets no stretch.
    for (int c : {1, 3, 4, 9}) {
        if (c < columns) // no room kept for a column the declaration has not
            g->setColumnStretch(c, 2);
    }
    for (int c : {2, 5, 6, 7, 8})
        g->setColumnStretch(c, 1);
    return earlier;
}

bool ShowTotal(TEditReal* box, double total) {
    // Fits is asked about the text the total would show, so the check follows the box's own
    // formatting and length.
    if (!box->Fits(box->Shown(total)))
        return false;
    if (box->Value != total) // exact: a total that stays leaves the declaration as it was
        box->SetValue(total);
    return true;
}
