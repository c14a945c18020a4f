#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

#include "Clock.h"
#include "CoreState.h"
#include "Files.h"
#include "Paths.h"
#include "TestSupport.h"

// A prepared office of its own for each test: the folder tree with its empty copies, the
// core's state reset, the tables module, a fixed clock and scripted prompts.
class OfficeFixture : public ::testing::Test {
protected:
    OfficeFixture() : clock_(QDateTime(QDate(2024, 3, 5), QTime(10, 0))) {
        ResetCore();
        SetClock(&clock_);
        QString error;
        EXPECT_TRUE(PrepareOfficeFolder(&error)) << error.toStdString();
        files_ = std::make_unique<TfiFiles>();
    }
    ~OfficeFixture() override {
        files_.reset();
        SetClock(nullptr);
        ResetCore();
    }

    void SetToday(const QDate& d) { clock_.Set(QDateTime(d, QTime(10, 0))); }

    // The names of the files in an office folder (its real relative path), sorted.
    QStringList FilesIn(const QString& relative) const {
        return QDir(office.path() + u'/' + relative).entryList(QDir::Files, QDir::Name);
    }
    bool Exists(const QString& relative) const {
        return QFileInfo::exists(office.path() + u'/' + relative);
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;

private:
    FixedClock clock_;
    std::unique_ptr<TfiFiles> files_;
};
