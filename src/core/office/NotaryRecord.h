#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

// The notary's details, stored whole in "Param\Symb.Prm"; new gift and transfer declarations
// copy them when AutoUpdateSymb is set.
namespace NotaryLayout {
inline constexpr int Size = 192;
inline constexpr TextField BigName{0, 35};
inline constexpr TextField Name{36, 15};
inline constexpr TextField AFM{52, 15};
inline constexpr TextField Edra{68, 50};
inline constexpr TextField Adress{119, 50};
inline constexpr TextField Phone{170, 20};
inline constexpr BoolField AutoUpdateSymb{191};
} // namespace NotaryLayout

class TNotaryRec {
public:
    RecordImage image{NotaryLayout::Size};

    QString BigName() const { return image.Get(NotaryLayout::BigName); }
    QString Name() const { return image.Get(NotaryLayout::Name); }
    QString AFM() const { return image.Get(NotaryLayout::AFM); }
    QString Edra() const { return image.Get(NotaryLayout::Edra); }
    QString Adress() const { return image.Get(NotaryLayout::Adress); }
    QString Phone() const { return image.Get(NotaryLayout::Phone); }
    bool AutoUpdateSymb() const { return image.Get(NotaryLayout::AutoUpdateSymb); }

    void SetBigName(const QString& v) { image.Set(NotaryLayout::BigName, v); }
    void SetName(const QString& v) { image.Set(NotaryLayout::Name, v); }
    void SetAFM(const QString& v) { image.Set(NotaryLayout::AFM, v); }
    void SetEdra(const QString& v) { image.Set(NotaryLayout::Edra, v); }
    void SetAdress(const QString& v) { image.Set(NotaryLayout::Adress, v); }
    void SetPhone(const QString& v) { image.Set(NotaryLayout::Phone, v); }
    void SetAutoUpdateSymb(bool v) { image.Set(NotaryLayout::AutoUpdateSymb, v); }
};

// The notary record and the templates folder of the run. The core's owner object
// (core/state/CoreState) keeps them; this folder, which lies below it, reaches them here.
TNotaryRec& NotaryRecord();
QString& TemplatesFolder();

// Reads "Param\Symb.Prm" into the notary record; all zero when the file is missing.
void LoadNotaryRecord();
// Writes the notary record whole; false, with a Greek message naming the file, when it cannot
// be written (the old file stays as it was).
bool SaveNotaryRecord(QString* error = nullptr);
// The first line of "Param\Follder.Prm", or empty.
void LoadTemplatesFolder();
