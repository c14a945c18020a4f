#pragma once

#include <QWidget>

#include "platform/record/RecordImage.h"
#include "valuesheets/frame/FyaaPlace.h"

// The location tab of the ΦΥΑΑ sheets ("&Ακίνητο"): where the property lies and the zone's
// coefficients. The frame reaches it only through these members, so that the tab's pickers,
// block look-up and map fit in here without the frame changing.
//
// It keeps the place's part of the record (FyaaPlace) as loaded; the location block itself
// stays in CurFyaa, where the zone procedures write it.
class FyaaLocationTab : public QWidget {
    Q_OBJECT
public:
    explicit FyaaLocationTab(QWidget* parent = nullptr);

    static QString Caption();

    void FromRecord(const RecordImage& image);
    // The place's areas, and the location block's copies of the names, street and number.
    void ToRecord(RecordImage& image) const;
    // The zone's working coefficients for the valuation date.
    FyaaPlace::ZoneValues ZoneValues(const QString& calcDate) const;
    // The groups that the stored codes allow.
    void ShowLocationGroups();

Q_SIGNALS:
    void Changed();

private:
    RecordImage place_;
};
