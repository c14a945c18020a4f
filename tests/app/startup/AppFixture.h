#pragma once

#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "app/mainwindow/ApaMain.h"
#include "common/TestSupport.h"
#include "platform/services/Clock.h"

class QWidget;
class TfiFiles;

namespace test {

// A main window in a throwaway office folder, shown, with a clean core and registry.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Creates and shows the window; registrations made before it count.
    void Open();
    // An act as if opened: CurPraxi filled and the window's steps of opening it run.
    void OpenTestAct(const QString& description, const QString& calcDate);

    // The office laid out with its empty tables, the tables module, today 5 March 2024.
    void UseActRegister();
    // The act register in use, the work forms registered, the window open on a new act of that
    // description valued at the end of 2018, created as the create form creates it.
    void OpenNewAct(const QString& description);
    // The window sized as the program places itself on a 1366 × 768 screen with a panel and a
    // frame; with active, it is also made the active window and its layouts settled.
    void SizeAsOnSmallScreen(bool active = true);
    // Writes a row straight into the acts table, made first when missing.
    void AddAct(const QString& crDate, const QString& id, const QString& description,
                const QString& calcDate, int active = 1);

    QWidget* Widget(const char* name) const;
    bool Visible(const char* name) const;
    QColor Color(const char* name) const;     // a panel's or caption's background
    QColor TextColor(const char* name) const; // a caption's text
    QImage Picture(const char* name) const;   // the picture an image button shows
    static QImage MenuImage(const char* picture, int state);

    void Click(const char* name);
    void Enter(const char* name);
    void Leave(const char* name);
    void Trigger(const char* action);
    // Lets the layouts catch up with a change of size.
    static void Settle();
    // Frees what deleteLater left behind.
    static void FreeDeferred();

    TempOffice office;
    ScriptedPrompts prompts;
    FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(10, 0))};
    std::unique_ptr<TfiFiles> files;
    std::unique_ptr<TfiAAMain> window;
};

} // namespace test
