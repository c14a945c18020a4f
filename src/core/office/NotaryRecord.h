#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

// The notary's details, stored whole in "Param\Symb.Prm"; new gift and transfer declarations
// copy them when AutoUpdateSymb is set.
class TNotaryRec {
public:
    static constexpr int Size = 192;
    static constexpr int ofBigName = 0;  // string[35]
    static constexpr int ofName = 36;    // string[15]
    static constexpr int ofAFM = 52;     // string[15]
    static constexpr int ofEdra = 68;    // string[50]
    static constexpr int ofAdress = 119; // string[50]
    static constexpr int ofPhone = 170;  // string[20]
    static constexpr int ofAutoUpdateSymb = 191;

    RecordImage image{Size};

    QString BigName() const { return image.String(ofBigName, 35); }
    QString Name() const { return image.String(ofName, 15); }
    QString AFM() const { return image.String(ofAFM, 15); }
    QString Edra() const { return image.String(ofEdra, 50); }
    QString Adress() const { return image.String(ofAdress, 50); }
    QString Phone() const { return image.String(ofPhone, 20); }
    bool AutoUpdateSymb() const { return image.Bool(ofAutoUpdateSymb); }

    void SetBigName(const QString& v) { image.SetString(ofBigName, 35, v); }
    void SetName(const QString& v) { image.SetString(ofName, 15, v); }
    void SetAFM(const QString& v) { image.SetString(ofAFM, 15, v); }
    void SetEdra(const QString& v) { image.SetString(ofEdra, 50, v); }
    void SetAdress(const QString& v) { image.SetString(ofAdress, 50, v); }
    void SetPhone(const QString& v) { image.SetString(ofPhone, 20, v); }
    void SetAutoUpdateSymb(bool v) { image.SetBool(ofAutoUpdateSymb, v); }
};

// Reads "Param\Symb.Prm" into the notary record; all zero when the file is missing.
void LoadNotaryRecord();
// Writes the notary record whole; false, with a Greek message naming the file, when it cannot
// be written (the old file stays as it was).
bool SaveNotaryRecord(QString* error = nullptr);
// The first line of "Param\Follder.Prm", or empty.
void LoadTemplatesFolder();
