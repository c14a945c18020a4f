#include "CodePage.h"

#include "platform/base/TextCut.h"
#include "platform/record/Cp1253.h"

using namespace Qt::StringLiterals;

namespace {

// The characters of text in order, a pair of surrogates as one; a lone one stays as it is.
template <class F> void EachChar(const QString& text, F&& f) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar u = text[i];
        if (u.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            if (!f(QChar::surrogateToUcs4(u, text[++i])))
                return;
        } else if (!f(char32_t(u.unicode()))) {
            return;
        }
    }
}

bool AllTaken(const QString& text) {
    return !text.isEmpty() && !FirstRefused(text);
}

constexpr char32_t kLostChar = 0xFFFD; // what a damaged byte reads as

// Letters that decompose into nothing plainer.
QString Spelled(char32_t c) {
    static const struct {
        char32_t letter;
        const char* plain;
    } spellings[] = {
        {U'Ł', "L"},  {U'ł', "l"},  {U'Ø', "O"},  {U'ø', "o"},  {U'ß', "ss"}, {U'ẞ', "SS"},
        {U'Đ', "D"},  {U'đ', "d"},  {U'Æ', "AE"}, {U'æ', "ae"}, {U'Œ', "OE"}, {U'œ', "oe"},
        {U'Þ', "TH"}, {U'þ', "th"}, {U'Ħ', "H"},  {U'ħ', "h"},  {U'ı', "i"},
    };
    for (const auto& s : spellings) {
        if (s.letter == c)
            return QLatin1String(s.plain);
    }
    return {};
}

} // namespace

bool IsControlChar(char32_t c) {
    return QChar::category(c) == QChar::Other_Control;
}

bool IsLoneHalf(char32_t c) {
    return QChar::isSurrogate(c);
}

bool BoxTakes(char32_t c, LineBreaks breaks, Letters letters) {
    if (IsControlChar(c))
        return breaks == LineBreaks::Kept && (c == U'\r' || c == U'\n');
    // A lost letter and half a letter are no letter of any text.
    if (c == kLostChar || IsLoneHalf(c))
        return false;
    return letters == Letters::Any || Cp1253Holds(c);
}

std::optional<char32_t> FirstRefused(const QString& text, LineBreaks breaks, Letters letters) {
    std::optional<char32_t> first;
    EachChar(text, [&first, breaks, letters](char32_t c) {
        if (!BoxTakes(c, breaks, letters))
            first = c;
        return !first;
    });
    return first;
}

QString UnheldChars(const QString& text) {
    QString out;
    EachChar(text, [&out](char32_t c) {
        const QString one = QString::fromUcs4(&c, 1);
        if (!BoxTakes(c) && !out.contains(one))
            out += one;
        return true;
    });
    return out;
}

QString ControlsSpaced(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar u = text[i];
        if (!IsControlChar(u.unicode())) {
            out += u;
            continue;
        }
        out += u' ';
        if (u == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
    }
    return out;
}

QString PlainForm(char32_t c) {
    if (IsLoneHalf(c))
        return {};
    // Marks are dropped from the last, so a Greek letter keeps the ones the code page has.
    QString d = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    for (;;) {
        const QString composed = d.normalized(QString::NormalizationForm_C);
        if (AllTaken(composed) && composed != QString::fromUcs4(&c, 1))
            return composed;
        qsizetype mark = d.size() - 1;
        while (mark >= 0 && !d[mark].isMark())
            --mark;
        if (mark < 0)
            break;
        d.remove(mark, 1);
    }
    return Spelled(c);
}

QString CharName(char32_t c) {
    const QString code = u"U+%1"_s.arg(uint(c), 4, 16, QLatin1Char('0')).toUpper();
    // A control character itself would break the message's line or end its text, and the fonts
    // have no pictures of them: its number, and the name of the ones a paste brings.
    if (IsLoneHalf(c)) // it shows nothing of itself, or draws another character
        return code + u" (μισός χαρακτήρας)"_s;
    if (IsControlChar(c)) {
        if (c == U'\t')
            return code + u" (στηλοθέτης)"_s;
        return c == U'\r' || c == U'\n' ? code + u" (αλλαγή γραμμής)"_s : code;
    }
    const QString one = QString::fromUcs4(&c, 1);
    const QChar::Category cat = QChar::category(c);
    const bool shows = QChar::isPrint(c) && !QChar::isSpace(c) && cat != QChar::Other_Format &&
                       cat != QChar::Mark_NonSpacing && cat != QChar::Mark_Enclosing;
    return shows ? u"«%1»"_s.arg(one) : u"«%1» (%2)"_s.arg(one, code);
}

QString RefusedCharMessage(char32_t c) {
    const QString plain = PlainForm(c);
    const QString advice = plain.isEmpty() ? u"Γράψτε το κείμενο χωρίς αυτόν τον χαρακτήρα."_s
                                           : u"Γράψτε «%1» στη θέση του."_s.arg(plain);
    // A lost letter and a control character are refused by every box, whatever letters it keeps.
    const QString why =
        IsControlChar(c) ? u"είναι χαρακτήρας ελέγχου, όχι γράμμα, και το πεδίο δεν τον κρατά."_s
        : c == kLostChar ? u"σημαίνει έναν χαρακτήρα που χάθηκε σε κείμενο που δεν διαβάστηκε "
                           u"σωστά, όχι γράμμα, και το πεδίο δεν τον κρατά."_s
        : IsLoneHalf(c) ? u"είναι το μισό ενός χαρακτήρα που γράφεται με δύο θέσεις, χωρίς το "
                          u"άλλο μισό του, όχι γράμμα, και το πεδίο δεν τον κρατά."_s
                        : u"το έντυπο κρατά μόνο τους χαρακτήρες της ελληνικής κωδικοσελίδας "
                          u"1253 και θα τον αποθήκευε και θα τον τύπωνε ως «?»."_s;
    return u"Ο χαρακτήρας %1 δεν μπορεί να γραφτεί σε αυτό το πεδίο: %2 %3 Το πεδίο έμεινε όπως "
           u"ήταν."_s.arg(CharName(c), why, advice);
}

QString UnfitCharMessage(std::optional<char32_t> c, qsizetype capacity) {
    const QString which =
        c ? u"Ο χαρακτήρας %1"_s.arg(CharName(*c)) : u"Ο τελευταίος χαρακτήρας του κειμένου"_s;
    return u"%1 δεν χωρά στο πεδίο: γράφεται με δύο θέσεις, και από τις %2 θέσεις του πεδίου "
           u"του μένει μία. Κάντε χώρο σβήνοντας κάτι άλλο, ή γράψτε το κείμενο χωρίς αυτόν. "
           u"Το πεδίο έμεινε όπως ήταν."_s.arg(which, QString::number(capacity));
}

QString NamedText(const QString& text) {
    constexpr qsizetype kNamed = 24;
    return text.size() > kNamed ? CutToLength(text, kNamed) + u'…' : text;
}

QString UnfitTextMessage(const QString& text, qsizetype capacity) {
    const QString named = NamedText(text);
    const QString places = capacity == 1 ? u"μία θέση"_s : u"%1 θέσεις"_s.arg(capacity);
    return u"Το κείμενο «%1» δεν χωρά στο πεδίο, που κρατά %2. Κάντε χώρο σβήνοντας κάτι άλλο, "
           u"ή φέρτε συντομότερο κείμενο. Το πεδίο έμεινε όπως ήταν."_s.arg(named, places);
}
