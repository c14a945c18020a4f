#include "KLIR.h"

#include "core/office/Files.h"
#include "core/records/Entypa.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"

using namespace Qt::StringLiterals;

namespace {

SheetFrameSetup KlirSetup() {
    SheetFrameSetup s = DeclFrame::Setup();
    s.caption = u"Δήλωση Φόρου Κληρονομιάς"_s;
    s.saveQuestion = u"Να γίνει αποθήκευση της δήλωσης Κληρονομιάς στο αρχείο πριν την έξοδο ;"_s;
    s.declaration = []() -> DeclarationRecord& { return Core().CurKlir; };
    s.table.table = []() -> OfficeTable& { return Files().tblKlir; };
    s.table.write = [](Table& t, qint32) { SaveKlirEntypo(t); };
    s.codeEdit = u"edKlironomiaCode"_s;
    s.doy = KlirLayout::DOY;
    s.etos = TextField{0, 0};
    s.firstTab = u"tbKlironomoymenos"_s;
    s.firstCaption = u"Κληρονομούμενος"_s;
    s.doyCaption = u"Προς τη ΔΟΥ  :"_s;
    return s;
}

} // namespace

Tfiklironomies::Tfiklironomies(QWidget* parent) : DeclFrame(KlirSetup(), parent) {
    setObjectName(u"fiklironomies"_s);
    Tabs()->setObjectName(u"pgKlir"_s);
    FinishDeclaration({});
}

void Tfiklironomies::Register() {
    RegisterWorkForm(u"acKlir"_s, [](QWidget* parent) { return new Tfiklironomies(parent); });
}

void Tfiklironomies::CalcTax() {}

Tfiklironomies* ReopenKlirDeclaration(const Table& table) {
    return qobject_cast<Tfiklironomies*>(ReopenDeclaration(u"acKlir"_s, LoadKlirEntypo, table,
                                                           u"edKlironomiaCode"_s, Core().CurKlir));
}
