#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include "platform/pages/PageDef.h"
#include "platform/record/RecordImage.h"

// The program parameters, read whole from "PARAM\AAParams.Prm" and never written by the
// program. Only the font name, the font colour and the print-code flag change what it does
// (on the print pages); the other fields are carried as found.
namespace AAParamsLayout {
inline constexpr int Size = 5760;
inline constexpr BytesField Whole{0, Size};
inline constexpr TextField FontName{0, 60};
inline constexpr Int32Field FontColor{61};
inline constexpr BoolField StdItems{69};
inline constexpr BoolField StdDimosOn{70};
inline constexpr TextField StdDimosStr{71, 40};
inline constexpr Int32Field StdDimosCode{112};
inline constexpr BoolField StdDOYOn{116};
inline constexpr TextField StdDOY{117, 40};
inline constexpr BoolField StdSymbOn{158};
inline constexpr BoolField StdCheckAFM{159};
inline constexpr BoolField PrintCode{160};
inline constexpr BoolField SortByCode{161};
inline constexpr TextField StdProgramCode{711, 50};
} // namespace AAParamsLayout

class TAAParamsRec {
public:
    RecordImage image{AAParamsLayout::Size};

    QString FontName() const { return image.Get(AAParamsLayout::FontName); }
    qint32 FontColor() const { return image.Get(AAParamsLayout::FontColor); }
    // The stored colour is in the 00BBGGRR order.
    QColor FontQColor() const;
    bool StdItems() const { return image.Get(AAParamsLayout::StdItems); }
    bool StdDimosOn() const { return image.Get(AAParamsLayout::StdDimosOn); }
    QString StdDimosStr() const { return image.Get(AAParamsLayout::StdDimosStr); }
    qint32 StdDimosCode() const { return image.Get(AAParamsLayout::StdDimosCode); }
    bool StdDOYOn() const { return image.Get(AAParamsLayout::StdDOYOn); }
    QString StdDOY() const { return image.Get(AAParamsLayout::StdDOY); }
    bool StdSymbOn() const { return image.Get(AAParamsLayout::StdSymbOn); }
    bool StdCheckAFM() const { return image.Get(AAParamsLayout::StdCheckAFM); }
    bool PrintCode() const { return image.Get(AAParamsLayout::PrintCode); }
    bool SortByCode() const { return image.Get(AAParamsLayout::SortByCode); }
    QString StdProgramCode() const { return image.Get(AAParamsLayout::StdProgramCode); }
};

// Gives a page that asks for the parameters' label font (labelFontFromParameters) their font
// name, trimmed (empty keeps each label's designed font), and colour; other pages keep theirs.
void ApplyParamsLabelFont(const TAAParamsRec& params, PageDef& page);

// The program parameters of the run. The core's owner object (core/state/CoreState) keeps
// them; this folder, which lies below it, reaches them here.
TAAParamsRec& AAParams();

// The hidden parameters module: created once at start-up, it loads the record.
class TfiParams : public QObject {
    Q_OBJECT
public:
    explicit TfiParams(QObject* parent = nullptr);
    // Reads the file over the record; a missing file changes nothing and a short one only
    // the bytes it holds.
    static void LoadParams();
};
