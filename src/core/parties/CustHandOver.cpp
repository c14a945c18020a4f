/*
 * Copies a register party (CustRow) into the boxes of an open form, choosing the boxes from the
 * form's object name and the tab in front. PutCustToForm builds one Filler and hands it to one of
 * ValueSheet, Transfer, Gift, Deceased or Heir. Each of these builds box names from a prefix, a
 * tab or an index and a field number. Filler reads the register fields and notes any characters
 * the code page cannot keep. A box that is not found is skipped. After filling, any noted field
 * produces a warning whose text UnheldPartiesMessage builds.
 */
#include "CustHandOver.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QWidget>

#include "core/common/CodePage.h"
#include "core/parties/CustRow.h"
#include "core/parties/NewCustRules.h"
#include "core/widgets/KVEdits.h"
#include "platform/base/ObjectNames.h"
#include "platform/record/Cp1253.h"
#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace {

// Each box shows its text as the form's record will keep it, "?" for a character the code page
// lacks and a space for a control character (CR LF one); the register fields that hold either
// are noted for the message.
class Filler {
public:
    // unheld_ starts with the party's code and name (family name, then first name, trimmed), which
    // head its paragraph in the message; fields are noted into it later.
    Filler(const CustRow& cust, QWidget* form) : cust_(cust), form_(form) {
        unheld_.code = cust.Code();
        unheld_.name = (cust.Text(u"BigName"_s) + u' ' + cust.Text(u"Name"_s)).trimmed();
    }

    // A missing box is skipped. The text passes through ControlsSpaced and then Cp1253Kept, so the
    // box shows what the record will keep.
    void Text(const QString& box, const QString& text) const {
        if (auto* edit = FindByName<QLineEdit>(form_, box))
            edit->setText(Cp1253Kept(ControlsSpaced(text)));
    }
    // The register's field, noted when the code page cannot keep it whole.
    QString Reg(const QString& field) const {
        const QString text = cust_.Text(field);
        unheld_.Note(field, text);
        return text;
    }
    void Field(const QString& box, const QString& field) const { Text(box, Reg(field)); }
    // The integer boxes take the code as their value.
    void Code(const QString& box) const {
        // The code goes into a TEditInt as a value or into a QLineEdit as text; any other box, or
        // none, is left alone.
        QObject* found = FindByName(form_, box);
        if (auto* number = qobject_cast<TEditInt*>(found))
            number->SetValue(cust_.Code());
        else if (auto* edit = qobject_cast<QLineEdit*>(found))
            edit->setText(QString::number(cust_.Code()));
    }
    // The position of the tab in front; -1 without the page control.
    int Tab(const QString& pageControl) const {
        const auto* pages = FindByName<QTabWidget>(form_, pageControl);
        return pages ? pages->currentIndex() : -1;
    }

    const CustRow& cust_;
    QWidget* form_;
    // mutable lets the const Filler, passed by const reference to every filling function, still
    // record notes.
    mutable UnheldParty unheld_;
};

void ValueSheet(const Filler& f) {
    // The 0-based tab gives the boxes' suffix: tab 1 fills edCustCode2, edBigName2 and so on.
    // Without PageControl2 nothing is filled.
    const int tab = f.Tab(u"PageControl2"_s);
    if (tab < 0)
        return;
    const QString n = QString::number(tab + 1);
    f.Code(u"edCustCode"_s + n);
    f.Field(u"edBigName"_s + n, u"BigName"_s);
    f.Field(u"edName"_s + n, u"Name"_s);
    f.Field(u"edFName"_s + n, u"FName"_s);
    f.Field(u"edAFM"_s + n, u"AFM"_s);
    // Two register fields share one box, joined by a space: street and number here, then district
    // and postcode.
    f.Text(u"edAdress"_s + n, f.Reg(u"HOdos"_s) + u' ' + f.Reg(u"HNum"_s));
    f.Text(u"edZipCity"_s + n, f.Reg(u"HDimDiam"_s) + u' ' + f.Reg(u"HZip"_s));
    f.Field(u"edPhone"_s + n, u"HPhone"_s);
    f.Field(u"edTaytNum"_s + n, u"ArT"_s);
    f.Field(u"edJob"_s + n, u"Job"_s);
    f.Field(u"edDOYEisod"_s + n, u"DOY"_s);
}

void Transfer(const Filler& f) {
    QString prefix;
    int tab = -1;
    // pgFMA tab 1 fills the Ag boxes by the tab of pgAgorastes, and tab 2 fills the P boxes by
    // pgPolites. Example: pgPolites on tab 0 gives edPCode1 and edPAFM1. Any other pgFMA tab fills
    // nothing.
    switch (f.Tab(u"pgFMA"_s)) {
    case 1:
        prefix = u"Ag"_s;
        tab = f.Tab(u"pgAgorastes"_s);
        break;
    case 2:
        prefix = u"P"_s;
        tab = f.Tab(u"pgPolites"_s);
        break;
    default:
        return;
    }
    if (tab < 0)
        return;
    const QString n = QString::number(tab + 1);
    const auto box = [&](const char* part) { return u"ed"_s + prefix + QLatin1String(part) + n; };
    const CustRow& c = f.cust_;
    // The SName box is filled in the loop below, then may be emptied by the father's-name branch.
    f.Code(box("Code"));
    for (const char* part : {"AFM", "BigName", "Name", "FName", "SName"})
        f.Field(box(part), QLatin1String(part));
    // A father's name gives the family name at birth; failing that, a spouse's name does.
    if (!c.Text(u"FName"_s).isEmpty()) {
        f.Field(box("Genos"), u"FBigName"_s);
        // Only one of the father's and the spouse's boxes keeps a name; with neither name in the
        // register, the Genos box is not written at all.
        f.Text(box("SName"), QString());
    } else if (!c.Text(u"SName"_s).isEmpty()) {
        f.Field(box("Genos"), u"SBigName"_s);
        f.Text(box("FName"), QString());
    }
    // Pairs each remaining box part with its register field; for example, the TK box of buyer tab
    // 1 (edAgTK2) gets HZip.
    const struct {
        const char* part;
        const char* field;
    } rest[] = {{"Odos", "HOdos"},      {"Num", "HNum"},         {"TK", "HZip"},
                {"Dimos", "HDimos"},    {"DimDiam", "HDimDiam"}, {"Phone", "HPhone"},
                {"Birth", "BirthDate"}, {"Job", "Job"},          {"DOY", "DOY"}};
    for (const auto& r : rest)
        f.Field(box(r.part), QLatin1String(r.field));
}

void Gift(const Filler& f, int index) {
    // index picks the party's set of boxes. Example: index 2 fills edDor2D1 (AFM) to edDor2D20
    // (BirthDate), skips D8, and puts the code into edDor2D21.
    const QString prefix = u"edDor%1D"_s.arg(index);
    // D8 is the declaration's own.
    const char* fields[] = {"AFM",  "BigName", "Name",     "FName",      "SName",
                            "DOY",  "HPhone",  nullptr,    "HOdos",      "HNum",
                            "HZip", "HDimos",  "HDimDiam", "JOdos",      "JNum",
                            "JZip", "JDimos",  "JDimDiam", "BirthPlace", "BirthDate"};
    // Box numbers are array positions plus one: fields[8], HOdos, goes to D9.
    for (int i = 0; i < int(std::size(fields)); ++i) {
        if (fields[i])
            f.Field(prefix + QString::number(i + 1), QLatin1String(fields[i]));
    }
    f.Code(prefix + u"21"_s);
}

void Deceased(const Filler& f) {
    // D7, the date of death, is the declaration's own.
    const char* fields[] = {"AFM",    "BigName",  "Name",       "FName",    "SName",
                            "Genos",  nullptr,    "HOdos",      "HNum",     "HZip",
                            "HDimos", "HDimDiam", "JOdos",      "JNum",     "JZip",
                            "JDimos", "JDimDiam", "BirthPlace", "BirthDate"};
    // Position 6 is null, so D7 is skipped; AFM goes to edKlir1D1, BirthDate to edKlir1D19, and
    // the code to D20.
    for (int i = 0; i < int(std::size(fields)); ++i) {
        if (fields[i])
            f.Field(u"edKlir1D%1"_s.arg(i + 1), QLatin1String(fields[i]));
    }
    f.Code(u"edKlir1D20"_s);
}

void Heir(const Filler& f, int index) {
    const char* fields[] = {"AFM",  "BigName", "Name",     "FName",  "SName",     "HOdos", "HNum",
                            "HZip", "HDimos",  "HDimDiam", "HPhone", "BirthDate", "DOY"};
    // Heir boxes are numbered from 2: edKlir<index>_2 gets AFM and _14 gets DOY, and the code goes
    // to _18; _1 and _15 to _17 are not written here.
    for (int i = 0; i < int(std::size(fields)); ++i)
        f.Field(u"edKlir%1_%2"_s.arg(index).arg(i + 2), QLatin1String(fields[i]));
    f.Code(u"edKlir%1_18"_s.arg(index));
}

} // namespace

// Makes one paragraph per party that has noted fields, with one line per field that names each
// character and, when PlainForm gives one, a plain spelling to write instead. With no noted
// fields, it returns an empty string, which TellUnheldParties treats as nothing to show. reopened
// changes both the opening and the advice at the end.
QString UnheldPartiesMessage(const QList<UnheldParty>& parties, bool reopened) {
    QStringList paragraphs;
    bool letters = false, controls = false;
    for (const UnheldParty& p : parties) {
        QStringList lines;
        for (const auto& [field, chars] : p.fields) {
            QStringList named;
            // Each character records whether the message must speak of «?» (any non-control
            // character) or of a space (a control character).
            for (const char32_t c : chars.toUcs4()) {
                (IsControlChar(c) ? controls : letters) = true;
                const QString plain = PlainForm(c);
                named << (plain.isEmpty() ? CharName(c)
                                          : u"%1 (γράψτε «%2»)"_s.arg(CharName(c), plain));
            }
            lines << u"    %1: %2"_s.arg(CustFieldCaption(field), named.join(u", "_s));
        }
        if (lines.isEmpty())
            continue;
        paragraphs << u"Ο συναλλασσόμενος «%1» (κωδικός %2) έχει στο μητρώο χαρακτήρες που το "
                      u"έντυπο δεν κρατά (κωδικοσελίδα 1253):\n%3"_s.arg(
                          p.name, QString::number(p.code), lines.join(u'\n'));
    }
    if (paragraphs.isEmpty())
        return {};
    const QString what = reopened ? u"Τα στοιχεία του ενημερώθηκαν από το μητρώο με το άνοιγμα "
                                    u"του εντύπου· στη θέση αυτών των χαρακτήρων"_s
                                  : u"Στη θέση αυτών των χαρακτήρων"_s;
    // Only non-control characters give «?», only control characters give "a space", and both kinds
    // give both phrases.
    const QString shown = !controls  ? u"«?»"_s
                          : !letters ? u"ένα κενό"_s
                                     : u"«?», και ένα κενό για κάθε χαρακτήρα ελέγχου"_s;
    const QString then = reopened ? u"ανοίξτε ξανά το έντυπο"_s : u"επιλέξτε τον ξανά"_s;
    return u"%1\n\n%2 το έντυπο δείχνει, αποθηκεύει και τυπώνει %3. Διορθώστε τον "
           u"συναλλασσόμενο στο μητρώο (Διαχείριση Συναλλασσόμενου) και %4."_s.arg(
               paragraphs.join(u"\n\n"_s), what, shown, then);
}

void TellUnheldParties(const QList<UnheldParty>& parties, bool reopened) {
    const QString text = UnheldPartiesMessage(parties, reopened);
    if (!text.isEmpty())
        ShowMessage(text, PromptKind::Warning);
}

// A null form does nothing. The name tests are case-sensitive, so "fiklironomies" does not match
// "fiK" and reaches its own branch.
void PutCustToForm(const CustRow& cust, QWidget* form, int index) {
    if (!form)
        return;
    const Filler f(cust, form);
    const QString name = form->objectName();
    const auto has = [&name](const char* part) {
        return name.contains(QLatin1String(part), Qt::CaseSensitive);
    };
    if (has("fiFYAA") || has("fiAAGHS") || has("fiK")) {
        ValueSheet(f);
    } else if (has("fiFMA")) {
        Transfer(f);
    } else if (has("fiGonikes")) {
        Gift(f, index);
    } else if (has("fiklironomies")) {
        // Tab 0 of pgKlir fills the deceased's boxes and tab 1 the heir's boxes by index; any
        // other tab, or no pgKlir, fills nothing.
        const int tab = f.Tab(u"pgKlir"_s);
        if (tab == 0)
            Deceased(f);
        else if (tab == 1)
            Heir(f, index);
    }
    // The warning covers only this party and only the fields this form's branch read; reopened is
    // false, so the advice is to choose the party again.
    if (!f.unheld_.fields.isEmpty())
        TellUnheldParties({f.unheld_}, false);
}
