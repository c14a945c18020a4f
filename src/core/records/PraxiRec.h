#pragma once

#include <QString>

#include "platform/record/RecordImage.h"

// The open act, as the original kept it: 220 bytes, packed. All zero means no act is open.
class TPraxiRec {
public:
    static constexpr int Size = 220;
    static constexpr int ofCrDate = 0;          // string[10], "yyyy/mm/dd"
    static constexpr int ofIlvaroID = 11;       // string[9]
    static constexpr int ofFolder = 21;         // string[100], "DATA\" + id + "\"
    static constexpr int ofDescr = 122;         // string[70]
    static constexpr int ofAxiesToDate = 193;   // boolean
    static constexpr int ofAxiesCalcDate = 194; // string[10], "yyyy/mm/dd" or empty
    static constexpr int ofSymbNo = 205;        // int32
    static constexpr int ofSymbDate = 209;      // string[10]

    RecordImage image{Size};

    bool IsOpen() const { return image.bytes().count('\0') != Size; }
    void Clear() { image.Clear(); }

    QString CrDate() const { return image.String(ofCrDate, 10); }
    QString IlvaroID() const { return image.String(ofIlvaroID, 9); }
    QString Folder() const { return image.String(ofFolder, 100); }
    QString Descr() const { return image.String(ofDescr, 70); }
    bool AxiesToDate() const { return image.Bool(ofAxiesToDate); }
    QString AxiesCalcDate() const { return image.String(ofAxiesCalcDate, 10); }
    qint32 SymbNo() const { return image.Int32(ofSymbNo); }
    QString SymbDate() const { return image.String(ofSymbDate, 10); }

    void SetCrDate(const QString& v) { image.SetString(ofCrDate, 10, v); }
    void SetIlvaroID(const QString& v) { image.SetString(ofIlvaroID, 9, v); }
    void SetFolder(const QString& v) { image.SetString(ofFolder, 100, v); }
    void SetDescr(const QString& v) { image.SetString(ofDescr, 70, v); }
    void SetAxiesToDate(bool v) { image.SetBool(ofAxiesToDate, v); }
    void SetAxiesCalcDate(const QString& v) { image.SetString(ofAxiesCalcDate, 10, v); }
    void SetSymbNo(qint32 v) { image.SetInt32(ofSymbNo, v); }
    void SetSymbDate(const QString& v) { image.SetString(ofSymbDate, 10, v); }
};
