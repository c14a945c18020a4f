#pragma once

#include <QString>
#include <memory>

#include "core/workforms/MainHost.h"
#include "core/workforms/WorkForms.h"

// The main window for the list's tests: docks nothing, keeps the form it opened, notes the save
// notice.
class HostStub : public IMainHost {
public:
    HostStub() { SetMainHost(this); }
    ~HostStub() override { SetMainHost(nullptr); }
    void SetMenuState(int, int, int) override {}
    WorkForm* OpenWorkForm(const QString& action) override {
        form.reset(CreateWorkForm(action));
        return form.get();
    }
    void SetSxolia(const QString&) override {}
    void ShowCalcDate() override {}
    void ShowSaveNotice(bool on) override { notice = on; }
    // The tax-office list answers doy, or is closed without a choice while it is empty.
    bool SelectDOY(QString& name) override {
        name = doy;
        return !doy.isEmpty();
    }
    void ShowActTitle() override {}

    std::unique_ptr<WorkForm> form;
    bool notice = true;
    QString doy;
};
