#pragma once

#include <QScrollArea>

#include "core/overview/OverviewDetails.h"

class QFrame;
class QGroupBox;
class QLabel;

// The act overview's detail pane of a saved declaration (sbTaxDetails): the declaration's
// description and value (pnAxia), and two groups of five party panels each: gbPolites
// (pnPolites1 to 5: sellers, the donor, the deceased) and gbAgorastes (pnAgorastes1 to 5:
// buyers, the donee, the heirs). A panel shows only when its party is there.
class TaxDetailsPane : public QScrollArea {
    Q_OBJECT
public:
    explicit TaxDetailsPane(QWidget* parent = nullptr);

    // Every party panel hidden, the description and the value emptied, pnAxia shown.
    void Reset();
    void SetTitle(const QString& description);
    void Show(const TaxFormDetails& details);

private:
    struct PartyPanel {
        QFrame* panel = nullptr;
        QLabel* title = nullptr;
        QLabel* afm = nullptr;
        QLabel* bigName = nullptr;
        QLabel* name = nullptr;
        QLabel* fName = nullptr;
    };
    QGroupBox* MakeGroup(const QString& name, const QString& panelName, const QString& titleName,
                         int group, PartyPanel (&panels)[5]);
    static void Fill(PartyPanel (&panels)[5], const std::vector<TaxParty>& parties);

    QFrame* pnAxia_ = nullptr;
    QLabel* lbForTitle_ = nullptr;
    QLabel* lbAxia_ = nullptr;
    QLabel* lbTAxia_ = nullptr;
    QGroupBox* gbPolites_ = nullptr;
    QGroupBox* gbAgorastes_ = nullptr;
    PartyPanel polites_[5];
    PartyPanel agorastes_[5];
};
