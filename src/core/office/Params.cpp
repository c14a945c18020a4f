/*
 * Decodes the stored font colour, copies the parameter font onto pages that ask for it, and loads
 * the parameter record when the parameters module is created.
 */
#include "Params.h"

#include "platform/base/FileSafety.h"
#include "platform/base/Paths.h"

QColor TAAParamsRec::FontQColor() const {
    const quint32 c = quint32(FontColor());
    // The low byte is red, then green, then blue: 0x00FF8000 gives red 0, green 128, blue 255.
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

void ApplyParamsLabelFont(const TAAParamsRec& params, PageDef& page) {
    if (page.labelFontFromParameters)
        page.labelFont = LabelFont{params.FontName().trimmed(), params.FontQColor()};
}

TfiParams::TfiParams(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("fiParams"));
    LoadParams();
}

void TfiParams::LoadParams() {
    const FileBytes file = ReadRegularFileOrSay(OfficePath(QStringLiteral("PARAM\\AAParams.Prm")),
                                                AAParamsLayout::Size);
    if (!file.Read())
        return;
    // A short file overwrites only the bytes it holds.
    AAParams().image.Set(AAParamsLayout::Whole, file.bytes);
}
