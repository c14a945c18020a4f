#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <QDir>
#include <QListWidget>
#include <QTest>

#include "app/mainwindow/FormRegistry.h"
#include "app/startup/AppFixture.h"
#include "core/acts/ActRegister.h"
#include "core/common/CoreState.h"
#include "core/office/Files.h"
#include "core/overview/ActGeneralPage.h"
#include "core/overview/PraxiInfo.h"
#include "core/records/Entypa.h"
#include "core/settings/NewPraxiFutures.h"
#include "core/settings/Settings.h"
#include "core/widgets/KVEdits.h"
#include "core/workforms/WorkForms.h"

namespace {

// The act overview and the settings as the main window opens them.
class OverviewInWindow : public test::MainWindowTest {
protected:
    OverviewInWindow() {
        UseActRegister();
        RegisterForms();
        Open();
        NewActData act;
        act.descr = QStringLiteral("ΠΩΛΗΣΗ ΟΙΚΟΠΕΔΟΥ");
        act.calcDate = QStringLiteral("2018/12/31");
        QString error;
        EXPECT_TRUE(CreateAct(act, &error)) << error.toStdString();
        window->ShowOpenAct();
    }
    QString Title() const { return static_cast<QLabel*>(Widget("lbMainTitle"))->text(); }
    QString CalcDate() const { return static_cast<QLabel*>(Widget("pnCalcDate"))->text(); }
};

TEST_F(OverviewInWindow, ASaveRetitlesTheWindowAndItsDateWhileTheOverviewStaysDocked) {
    Click("mn1lb1");
    auto* overview = qobject_cast<TfiPraxiInfo*>(Core().DockedSheet.data());
    ASSERT_NE(overview, nullptr);
    EXPECT_TRUE(overview->isVisible());
    EXPECT_TRUE(Visible("pnMainMenuLevel1"));

    overview->General->edPraxiDescr->setText(QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    overview->General->edAxiesCalcDate->setText(QStringLiteral("01/01/2019"));
    overview->General->btSaveGenika->click();
    EXPECT_EQ(Title(), QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    EXPECT_EQ(CalcDate(), QStringLiteral("Ημερομηνία υπολογισμού Αξιών Ακινήτων : 01/01/2019"));
    EXPECT_EQ(Core().CurPraxi.Descr(), QStringLiteral("ΠΩΛΗΣΗ ΑΓΡΟΤΕΜΑΧΙΟΥ"));
    EXPECT_EQ(Core().DockedSheet.data(), overview);
    EXPECT_TRUE(Visible("pnMainMenuLevel1"));
    EXPECT_TRUE(prompts.texts().isEmpty());
}

TEST_F(OverviewInWindow, TheSettingsButtonOpensTheSettings) {
    QStringList shown;
    prompts.OnDialog([&shown](QDialog& d) {
        auto& settings = dynamic_cast<TfiSettings&>(d);
        shown << settings.windowTitle();
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(Widget("imSettings")->isEnabled());
    Click("imSettings");
    EXPECT_EQ(shown, QStringList{QStringLiteral("Ρυθμίσεις")});
}

// Pictures of the overview and the settings, for looking them over: set ILVARO_SHOTS_DIR.
TEST_F(OverviewInWindow, Pictures) {
    const QString dir = qEnvironmentVariable("ILVARO_SHOTS_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "ILVARO_SHOTS_DIR not set";
    const auto shoot = [&dir](QWidget* w, const char* name) {
        QTest::qWait(30);
        ASSERT_TRUE(w->grab().save(QDir(dir).filePath(QLatin1String(name))));
    };
    const auto add = [](OfficeTable& t, const std::function<void(Table&)>& save) {
        ASSERT_TRUE(t.Open());
        ASSERT_TRUE(t.Insert());
        save(t);
        ASSERT_TRUE(t.Post());
        t.Close();
    };
    FyaaRecord& f = Core().CurFyaa;
    f.Clear();
    f.EntypoDescr = QStringLiteral("ΔΙΑΜΕΡΙΣΜΑ Γ' ΟΡΟΦΟΥ ΟΔΟΣ ΑΝΘΕΩΝ 12");
    const int location = FyaaLayout::Location.offset;
    f.image.Set(At(location, LocationLayout::Dimos), QStringLiteral("ΔΗΜΟΣ ΔΟΚΙΜΗΣ"));
    f.image.Set(At(location, LocationLayout::MainName), QStringLiteral("ΑΝΘΕΩΝ"));
    f.image.Set(At(location, LocationLayout::Number), QStringLiteral("12"));
    f.image.Set(FyaaLayout::Fyaa1::ed107, QStringLiteral("85,40"));
    f.image.Set(FyaaLayout::Fyaa1::cbC, true);
    f.image.Set(At(FyaaLayout::Persons, SheetPerson::Axia), QStringLiteral("126.480,00"));
    add(Files().tblFYAA, [](Table& t) { SaveFyaaEntypo(t, 1); });
    f.EntypoDescr = QStringLiteral("ΑΠΟΘΗΚΗ ΥΠΟΓΕΙΟΥ");
    add(Files().tblFYAA, [](Table& t) { SaveFyaaEntypo(t, 4); });
    Core().CurKapa.Clear();
    Core().CurKapa.EntypoDescr = QStringLiteral("ΜΟΝΟΚΑΤΟΙΚΙΑ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ");
    add(Files().tblKapa, [](Table& t) { SaveKapaEntypo(t, 12); });
    Core().CurAaghs.Clear();
    Core().CurAaghs.EntypoDescr = QStringLiteral("ΑΓΡΟΤΕΜΑΧΙΟ ΣΤΗ ΘΕΣΗ ΛΑΚΚΑ");
    add(Files().tblAAGHS, SaveAaghsEntypo);
    FmaRecord& m = Core().CurFma;
    m.Clear();
    m.EntypoDescr = QStringLiteral("ΜΕΤΑΒΙΒΑΣΗ ΔΙΑΜΕΡΙΣΜΑΤΟΣ");
    m.image.Set(FmaLayout::AxiaPosost, QStringLiteral("126.480,00"));
    const char16_t* names[] = {u"ΠΑΠΑΔΟΠΟΥΛΟΣ", u"ΓΕΩΡΓΙΟΥ", u"ΙΩΑΝΝΙΔΗΣ"};
    for (int n = 0; n < 3; ++n) {
        const int slot = n < 2 ? FmaLayout::Seller(n + 1) : FmaLayout::Buyer(1);
        m.image.Set(At(slot, FmaParty::Code), 100 + n);
        m.image.Set(At(slot, FmaParty::AFM), QStringLiteral("04512378%1").arg(n));
        m.image.Set(At(slot, FmaParty::BigName), QString::fromUtf16(names[n]));
        m.image.Set(At(slot, FmaParty::Name), QStringLiteral("ΝΙΚΟΛΑΟΣ"));
        m.image.Set(At(slot, FmaParty::FName), QStringLiteral("ΚΩΝΣΤΑΝΤΙΝΟΣ"));
    }
    add(Files().tblFMA, SaveFmaEntypo);
    Core().CurKlir.Clear();
    Core().CurKlir.EntypoDescr = QStringLiteral("ΚΛΗΡΟΝΟΜΙΑ ΓΕΩΡΓΙΟΥ");
    add(Files().tblKlir, SaveKlirEntypo);
    office.WriteFile(
        QStringLiteral("DATA/000000001/TABLES/Details.txt"),
        QStringLiteral("Ο πωλητής φέρνει το πιστοποιητικό ενεργειακής απόδοσης.").toUtf8());

    window->resize(1264, 792);
    Click("mn1lb1");
    auto* overview = qobject_cast<TfiPraxiInfo*>(Core().DockedSheet.data());
    ASSERT_NE(overview, nullptr);
    shoot(window.get(), "20-overview-general.png");
    overview->lbEpiskopisi->setCurrentRow(1);
    shoot(window.get(), "21-overview-properties.png");
    overview->lbEpiskopisi->setCurrentRow(2);
    shoot(window.get(), "22-overview-taxforms.png");

    TfiSettings settings;
    settings.show();
    shoot(&settings, "23-settings-general.png");
    settings.lbSettings->setCurrentRow(1);
    shoot(&settings, "24-settings-notary.png");
    settings.lbSettings->setCurrentRow(2);
    shoot(&settings, "25-settings-acttypes.png");
    TfiNewPraxiFutures newType;
    newType.show();
    shoot(&newType, "26-new-act-type.png");
}

} // namespace
