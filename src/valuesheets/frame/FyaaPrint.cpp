#include "FyaaPrint.h"

using namespace Qt::StringLiterals;

QString FyaaPdfInUse() {
    return u"Υπάρχει ανοιχτό έντυπο υπολογισμού αντικειμενικής αξίας."_s;
}
