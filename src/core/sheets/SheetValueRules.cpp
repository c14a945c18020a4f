/*
 * Builds the Greek texts that tell why a computed figure is not kept, and asks whether a sheet
 * goes on without its value. GoOnWithoutValue is the only function that asks the user; the rest
 * only build strings.
 */
#include "SheetValueRules.h"

#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace SheetValueRules {

QString NoValueReason(const QString& familyReason, const QString& shown, int maxLength) {
    // The family's reason wins even when the value fits. With maxLength 10, a shown text of 13
    // characters gives the length message naming it and 10; one of 10 characters gives empty.
    if (!familyReason.isEmpty() || shown.size() <= maxLength)
        return familyReason;
    return u"Η αξία που υπολογίστηκε (%1) έχει περισσότερους από %2 χαρακτήρες και δεν χωράει "
           u"στο πεδίο της· το φύλλο μένει χωρίς αξία. Ελέγξτε τα εμβαδά και τις τιμές που "
           u"δώσατε."_s.arg(shown)
               .arg(maxLength);
}

bool GoOnWithoutValue(const QString& reason, const QString& question) {
    // No prompt when the reason is empty; else the reason, a blank line, then the question, with
    // No as the default.
    return reason.isEmpty() || AskYesNoDefaultNo(reason + u"\n\n"_s + question);
}

QString LineNotKeptText(const QString& line, const QString& shown, const QString& largest) {
    return u"Η γραμμή %1 βγαίνει %2, που δεν χωράει στο πεδίο της (παίρνει έως %3)· "
           u"έμεινε κενή. Ελέγξτε τα εμβαδά και τις τιμές που δώσατε."_s.arg(line, shown, largest);
}

QString ShareNotKeptText(const QString& owner, const QString& shown, int capacity) {
    return u"Η «Αξία Μεριδίου» του «%1» βγαίνει %2, που έχει περισσότερους από %3 χαρακτήρες "
           u"και δεν χωράει στο πεδίο της. Ελέγξτε το «Ποσοστό Ακινήτου» και τις τιμές του "
           u"φύλλου."_s.arg(owner, shown)
               .arg(capacity);
}

QString BoxNotKeptText(const QString& box, const QString& shown, const QString& largest) {
    return u"Το «%1» βγαίνει %2, που δεν χωράει στο πεδίο του (παίρνει έως %3)· έμεινε κενό. "
           u"Ελέγξτε τους αριθμούς που δώσατε."_s.arg(box, shown, largest);
}

QString NotStoredUntilMended() {
    return u"Ως τότε το έντυπο δεν αποθηκεύεται ούτε τυπώνεται."_s;
}

} // namespace SheetValueRules
