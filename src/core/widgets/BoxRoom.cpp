#include "BoxRoom.h"

#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

#include "core/widgets/KVEdits.h"

using namespace Qt::StringLiterals;

namespace {

// The characters of a text or whole-number box kept in sight; a wide Greek capital stands for
// each character of a text.
constexpr int kTextRoom = 10;
// The significant digits a number keeps, and the characters of the number text a record keeps,
// for a box given no capacity of its own.
constexpr int kDigits = 15;
constexpr int kNumberText = 15;
constexpr int kNoCapacity = 32767; // a line edit's own maximum length

QString LongestValue(const QLineEdit* box) {
    const int capacity = box->maxLength() == kNoCapacity ? kNumberText : box->maxLength();
    if (const auto* number = qobject_cast<const TEditReal*>(box)) {
        QString longest;
        for (int digits = 1; digits + number->DecimalDigits() <= kDigits; ++digits) {
            const QString shown =
                number->Shown(std::pow(10.0, digits) - std::pow(10.0, -number->DecimalDigits()));
            if (shown.size() > capacity)
                break;
            longest = shown;
        }
        return longest;
    }
    if (qobject_cast<const TMaskEditDate*>(box))
        return u"00/00/0000"_s;
    if (qobject_cast<const TEditInt*>(box) || qobject_cast<const TEditAFM*>(box))
        return QString(std::min(capacity, kTextRoom), u'0');
    return QString(std::min(capacity, kTextRoom), u'Ν');
}

} // namespace

void KeepRoomForLongestValue(QLineEdit* box) {
    // As the box measures its own size: the text, its margins, two pixels a side and the cursor,
    // inside the frame its style draws.
    const QMargins text = box->textMargins();
    const QMargins own = box->contentsMargins();
    const int width = box->fontMetrics().horizontalAdvance(LongestValue(box)) + 2 * 2 + 1 +
                      text.left() + text.right() + own.left() + own.right();
    QStyleOptionFrame frame;
    frame.initFrom(box);
    frame.lineWidth =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QSize size = box->style()->sizeFromContents(QStyle::CT_LineEdit, &frame,
                                                      QSize(width, box->height()), box);
    box->setMinimumWidth(size.width());
    box->setMaximumWidth(std::max(box->maximumWidth(), size.width()));
}
