#include "DeclTabs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>

#include "core/widgets/KVEdits.h"
#include "core/widgets/KVEditsRules.h"
#include "core/widgets/ReadOnlyLook.h"
#include "declarations/frame/DeclBoxes.h"
#include "declarations/frame/DeclParties.h"
#include "platform/base/ObjectNames.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

QTableWidget* TaxGrid(QWidget* parent) {
    auto* grid = Named<QTableWidget>(parent, u"grDorea"_s);
    grid->setRowCount(12);
    grid->setColumnCount(2);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setDefaultSectionSize(20);
    grid->horizontalHeader()->setDefaultSectionSize(180);
    for (int r = 0; r < 12; ++r) {
        for (int c = 0; c < 2; ++c) {
            auto* cell = new QTableWidgetItem;
            if (r == 0 || c == 0) // the fixed row and column
                cell->setBackground(parent->palette().button());
            else
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, cell);
        }
    }
    for (int r = 1; r <= KinshipScales::RowCount; ++r)
        grid->item(r, 0)->setText(KinshipScales::kRowTitles[size_t(r - 1)]);
    // The titles whole: the first column no narrower than the longest.
    grid->resizeColumnToContents(0);
    grid->setColumnWidth(0, std::max(180, grid->columnWidth(0)));
    grid->setFixedSize(grid->columnWidth(0) + 180 + 2 * grid->frameWidth(),
                       12 * 20 + 2 * grid->frameWidth());
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return grid;
}

void ShowTaxGrid(QTableWidget* grid, const KinshipScales::Grid& result) {
    const auto cells = KinshipScales::ShowGrid(result);
    for (int row = 1; row <= KinshipScales::RowCount; ++row)
        grid->item(row, 1)->setText(cells[size_t(row - 1)]);
}

bool AmountFits(TEditReal* box, int capacity) {
    // A text the box itself refused (not the number it shows) was told already.
    const bool shown = box->text().isEmpty() || box->text() == box->Shown(box->Value);
    if (!shown || KVEditsRules::StoredRealText(box->text(), capacity))
        return true;
    ShowMessage(
        u"Το ποσό «%1» δεν χωράει στο πεδίο της δήλωσης: ακόμη και χωρίς τις τελείες "
        u"των χιλιάδων και τα μηδενικά δεκαδικά ξεπερνά τους %2 χαρακτήρες."_s.arg(box->text())
            .arg(capacity),
        PromptKind::Warning);
    // Kept as typed for the user to mend.
    QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
    return false;
}

QFormLayout* TaxAmounts(QWidget* parent, const QString& axiaCaption, int capacity,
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
        QObject::connect(box, &KVEditBase::Exited, parent, [box, capacity, calc] {
            if (AmountFits(box, capacity))
                calc();
        });
        amounts->addRow(caption, box);
    }
    return amounts;
}

QGroupBox* PersonGroup(QWidget* form, QWidget* parent, const QString& caption,
                       const PersonBlock& block) {
    auto* group = new QGroupBox(caption, parent);
    const auto box = [group, &block](int k) -> QLineEdit* {
        const QString name = block.prefix + QString::number(k);
        QLineEdit* e = k == 1 ? Named<TEditAFM>(group, name) : Named(group, name);
        if (k != block.typed)
            SetReadOnlyLook(e); // filled from the parties register
        return e;
    };
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    int i = 0;
    for (const auto& [k, label] : block.own) {
        grid->addWidget(new QLabel(QString::fromUtf16(label), group), i / 2, (i % 2) * 2);
        grid->addWidget(box(k), i / 2, (i % 2) * 2 + 1);
        ++i;
    }
    // Municipality, town, street, number, postcode.
    const auto address = [&](const QString& title, const char* name, int first) {
        auto* g = new QGroupBox(title, group);
        g->setObjectName(QLatin1String(name));
        auto* rows = new QFormLayout(g);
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
    const int row = (i + 1) / 2;
    grid->addWidget(address(u"Διεύθυνση Κατοικίας"_s, "gbKatoikia", block.home), row, 0, 1, 2);
    grid->addWidget(address(u"Διεύθυνση Επαγγέλματος"_s, "gbJob", block.business), row, 2, 1, 2);
    auto* code = Named<TEditInt>(group, block.prefix + QString::number(block.code));
    code->hide();
    auto* tools = new QHBoxLayout;
    tools->addStretch(1);
    for (QToolButton* b :
         PartyPictures(form, group, block.tag, block.pictures, {}, code, block.clear, block.done))
        tools->addWidget(b);
    grid->addLayout(tools, row + 1, 0, 1, 4);
    return group;
}

QGroupBox* ProxiesGroup(QWidget* parent, std::span<const char16_t* const> captions) {
    auto* proxies = new QGroupBox(u"Στοιχεία πληρεξουσίων"_s, parent);
    auto* layout = new QHBoxLayout(proxies);
    for (int p = 1; p <= 2; ++p) {
        auto* g = new QGroupBox(u"%1ος πληρεξούσιος"_s.arg(p), proxies);
        auto* grid = new QGridLayout(g);
        for (int c = 1; c <= 10; ++c) { // two boxes a row, so that the tab fits the screen
            const QString name = u"edPlirex%1_%2"_s.arg(p).arg(c);
            const int r = c == 10 ? 5 : (c - 1) / 2, col = c == 10 ? 0 : (c - 1) % 2 * 2;
            grid->addWidget(new QLabel(QString::fromUtf16(captions[size_t(c - 1)]), g), r, col);
            grid->addWidget(c == 1 ? Named<TEditAFM>(g, name) : Named(g, name), r, col + 1, 1,
                            c == 10 ? 3 : 1); // the document takes the row
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(3, 1);
        layout->addWidget(g);
    }
    return proxies;
}

QGroupBox* EarlierGiftsGroup(QWidget* parent, int columns, bool afmBox,
                             const std::array<QString, 4>& totals,
                             const std::function<void()>& leave) {
    auto* earlier = new QGroupBox(u"Προγενέστερες Δωρεές - Γονικές Παροχές ή Προίκες"_s, parent);
    auto* g = new QGridLayout(earlier);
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
    for (int r = 1; r <= 4; ++r) {
        for (int c = 1; c <= columns; ++c) {
            const QString name = u"edProg%1_%2"_s.arg(r).arg(c);
            if (c >= 6 && c <= 9) {
                auto* value = Named<TEditReal>(earlier, name);
                QObject::connect(value, &KVEditBase::Exited, earlier, leave);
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
    g->addWidget(new QLabel(u"Σύνολα :"_s, earlier), 6, 4, Qt::AlignRight);
    for (int i = 0; i < 4; ++i) {
        auto* total = Named<TEditReal>(earlier, totals[size_t(i)]);
        SetReadOnlyLook(total); // the sum of its column
        g->addWidget(total, 6, 5 + i);
    }
    for (int c : {1, 3, 4, 9})
        g->setColumnStretch(c, 2);
    for (int c : {2, 5, 6, 7, 8})
        g->setColumnStretch(c, 1);
    return earlier;
}

void SumEarlierGifts(QWidget* form, const std::array<QString, 4>& totals) {
    for (int i = 0; i < 4; ++i) {
        double sum = 0;
        for (int r = 1; r <= 4; ++r)
            sum += FindByName<TEditReal>(form, u"edProg%1_%2"_s.arg(r).arg(6 + i))->Value;
        auto* total = FindByName<TEditReal>(form, totals[size_t(i)]);
        if (total->Value != sum) // exact: a total that stays leaves the declaration as it was
            total->SetValue(sum);
    }
}
