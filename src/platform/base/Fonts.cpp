/*
 * Maps common Windows font names onto Liberation families. SubstituteFontFamily matches names
 * case-insensitively against one table. InstallFontSubstitutions registers the same table with
 * Qt's font substitution and sets the application font to the screen family at the minimum size.
 * ScreenFont builds a font through the same mapping and raises its size to that minimum.
 */
#include "Fonts.h"

#include <QGuiApplication>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The screen uses one family throughout; the pages keep Arial's metrics through Liberation Sans.
const QString kScreenFamily = u"Liberation Sans"_s;

struct Substitution {
    const char16_t* systemName;
    const char16_t* family;
};

constexpr Substitution kSubstitutions[] = {
    {u"Arial", u"Liberation Sans"},
    {u"MS Sans Serif", u"Liberation Sans"},
    {u"Microsoft Sans Serif", u"Liberation Sans"},
    {u"Tahoma", u"Liberation Sans"},
    {u"Verdana", u"Liberation Sans"},
    {u"Comic Sans MS", u"Liberation Sans"},
    {u"Times New Roman", u"Liberation Serif"},
    {u"Courier New", u"Liberation Mono"},
};

} // namespace

QString SubstituteFontFamily(const QString& systemName) {
    for (const Substitution& s : kSubstitutions) {
        if (systemName.compare(QString::fromUtf16(s.systemName), Qt::CaseInsensitive) == 0)
            return QString::fromUtf16(s.family);
    }
    // Unlisted names pass through unchanged, while an empty name gets the screen family.
    return systemName.isEmpty() ? kScreenFamily : systemName;
}

void InstallFontSubstitutions() {
    for (const Substitution& s : kSubstitutions)
        QFont::insertSubstitution(QString::fromUtf16(s.systemName), QString::fromUtf16(s.family));
    QFont font(kScreenFamily);
    font.setPointSizeF(kMinScreenPointSize);
    QGuiApplication::setFont(font);
}

QFont ScreenFont(const QString& systemName, double pointSize, bool bold) {
    QFont font(SubstituteFontFamily(systemName));
    // Sizes below kMinScreenPointSize are raised to it, so no screen font is smaller.
    font.setPointSizeF(std::max(pointSize, kMinScreenPointSize));
    font.setBold(bold);
    return font;
}
