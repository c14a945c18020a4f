#include "SheetValueRules.h"

#include "platform/services/Prompts.h"

using namespace Qt::StringLiterals;

namespace SheetValueRules {

QString NoValueReason(const QString& familyReason, const QString& shown, int maxLength) {
    if (!familyReason.isEmpty() || shown.size() <= maxLength)
        return familyReason;
    return u"Η αξία που υπολογίστηκε (%1) έχει περισσότερους από %2 χαρακτήρες και δεν χωράει "
           u"στο πεδίο της· το φύλλο μένει χωρίς αξία. Ελέγξτε τα εμβαδά και τις τιμές που "
           u"δώσατε."_s.arg(shown)
               .arg(maxLength);
}

bool GoOnWithoutValue(const QString& reason, const QString& question) {
    return reason.isEmpty() || AskYesNoDefaultNo(reason + u"\n\n"_s + question);
}

} // namespace SheetValueRules
