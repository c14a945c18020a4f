/*
 * Shared machinery for the picture runs. Camera writes each picture. ShotOffice makes a temporary
 * office current, with a fixed clock and prompts that log each call, and puts the previous folder
 * back when it goes. The helpers open the main window or a sample act and reach widgets by
 * objectName. A ShotOffice should outlive the windows made under it, since its destructor clears
 * the core, the work-form registry and the prompts.
 */
#include "Shots.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>
#include <cstdio>

#include "app/mainwindow/ApaMain.h"
#include "app/mainwindow/FormRegistry.h"
#include "core/acts/ActRegister.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "core/workforms/WorkForms.h"
#include "platform/base/ObjectNames.h"
#include "platform/base/Paths.h"
#include "refdata/maps/MapDraw.h"
#include "refdata/store/RefSeed.h"

using namespace Qt::StringLiterals;

namespace shots {

void Camera::Shoot(QWidget* w, const char* name) {
    w->show();
    // The 30 ms wait lets pending show and paint events run before grab; a failed save is logged
    // and clears allWritten_, but the run goes on.
    QTest::qWait(30);
    const QString file = QDir(dir_).filePath(QLatin1String(name));
    if (!w->grab().save(file)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(file));
        allWritten_ = false;
    }
}

// previousFolder_ is read in the initialiser list, before SetOfficeFolder replaces it with the
// temporary folder.
ShotOffice::ShotOffice(Kind kind) : previousFolder_(OfficeFolder()) {
    SetOfficeFolder(dir_.path());
    ResetCore();
    ClearWorkFormRegistry();
    SetClock(&clock_);
    SetPrompts(this);
    if (kind == Tables || kind == All) {
        QString error;
        ready_ = PrepareOfficeFolder(&error);
        if (!ready_)
            std::fprintf(stderr, "the office folder: %s\n", qPrintable(error));
        files_ = std::make_unique<TfiFiles>();
    }
    if (kind == Reference || kind == ReferenceAndMaps || kind == All) {
        QString error;
        const QString source = QStringLiteral(ILVARO_SOURCE_DIR) + u"/data/refdata"_s;
        // ready_ starts true and is only ever lowered. With All, a failed folder skips the
        // reference data. Reference writes no maps, while ReferenceAndMaps and All add them. Empty
        // leaves ready_ true.
        ready_ = ready_ && WriteReferenceData(source, OfficeFolder(), &error) &&
                 (kind == Reference || WriteSampleMaps(source, OfficeFolder(), &error));
        if (!ready_)
            std::fprintf(stderr, "the sample reference data: %s\n", qPrintable(error));
    }
}

ShotOffice::~ShotOffice() {
    // Pending deleteLater deletions run first; the rest of the teardown goes in the reverse order
    // of the constructor, with the office folder restored last.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    files_.reset();
    SetPrompts(nullptr);
    SetClock(nullptr);
    ClearWorkFormRegistry();
    ResetCore();
    SetOfficeFolder(previousFolder_);
}

PromptResult ShotOffice::Ask(PromptKind, const QString& text, PromptButtons buttons,
                             const QString&) {
    std::fprintf(stderr, "asked: %s\n", qPrintable(text));
    // Each question is logged; Ok is answered Ok, the yes/no kinds No, and OkCancel or YesNoCancel
    // Cancel.
    switch (buttons) {
    case PromptButtons::Ok:
        return PromptResult::Ok;
    case PromptButtons::YesNo:
    case PromptButtons::YesNoDefaultNo:
        return PromptResult::No;
    case PromptButtons::OkCancel:
    case PromptButtons::YesNoCancel:
        break;
    }
    return PromptResult::Cancel;
}

int ShotOffice::Exec(QDialog& dialog) {
    std::fprintf(stderr, "dialog not shown: %s\n", qPrintable(dialog.objectName()));
    return QDialog::Rejected;
}

std::unique_ptr<TfiAAMain> OpenMainWindow() {
    auto window = std::make_unique<TfiAAMain>();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        std::fprintf(stderr, "the main window was never shown\n");
    return window;
}

// Returns false before save runs when the table does not open or insert; otherwise the table is
// closed whatever Post returned.
bool AddRow(OfficeTable& t, const std::function<void(Table&)>& save) {
    if (!t.Open() || !t.Insert())
        return false;
    save(t);
    const bool posted = t.Post();
    t.Close();
    return posted;
}

std::unique_ptr<TfiAAMain> OpenSampleAct(const QString& descr) {
    EnsureCustsTable(); // the act's pages look their parties up in the register
    RegisterForms();
    std::unique_ptr<TfiAAMain> window = OpenMainWindow();
    QString error;
    NewActData act;
    act.descr = descr;
    act.calcDate = u"2018/12/31"_s;
    // On failure the window, already built and shown, is destroyed as its unique_ptr goes out of
    // scope.
    if (!CreateAct(act, &error)) {
        std::fprintf(stderr, "the sample act: %s\n", qPrintable(error));
        return nullptr;
    }
    window->ShowOpenAct();
    return window;
}

QWidget* Find(QWidget* root, const char* name) {
    auto* w = FindByName<QWidget>(root, QLatin1String(name));
    if (!w)
        std::fprintf(stderr, "no widget %s\n", name);
    return w;
}

void Click(QWidget* root, const char* name) {
    // The click lands 5 px in from the widget's top-left corner.
    if (QWidget* w = Find(root, name))
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
}

void Enter(QWidget* root, const char* name) {
    if (QWidget* w = Find(root, name)) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(w, &e);
    }
}

void Leave(QWidget* root, const char* name) {
    if (QWidget* w = Find(root, name)) {
        QEvent e(QEvent::Leave);
        QCoreApplication::sendEvent(w, &e);
    }
}

} // namespace shots
