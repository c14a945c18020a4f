#pragma once

#include <QColor>
#include <QString>
#include <gtest/gtest.h>
#include <memory>

#include "ApaMain.h"
#include "TestSupport.h"

class QWidget;

namespace test {

// A main window in a throwaway office folder, shown, with a clean core and registry.
class MainWindowTest : public ::testing::Test {
protected:
    MainWindowTest();
    ~MainWindowTest() override;

    // Creates and shows the window; registrations made before it count.
    void Open();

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
    std::unique_ptr<TfiAAMain> window;
};

} // namespace test
