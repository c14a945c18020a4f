#pragma once

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "common/TestSupport.h"
#include "core/office/Files.h"
#include "core/state/CoreState.h"
#include "platform/base/Paths.h"
#include "platform/services/Clock.h"

using namespace Qt::StringLiterals;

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

    struct ActRow {
        QString crDate;
        QString id;
        QString descr;
        int active = 1;
        int axiesToDate = 0;
        QString calcDate = {};
        int symbNo = 0;
        QString symbDate = {};
    };
    // Writes rows straight into the acts table, made first when missing.
    void AddActs(const std::vector<ActRow>& rows) {
        ASSERT_TRUE(EnsurePraxeisTable());
        OfficeTable& t = Files().tblPraxeis;
        ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
        for (const ActRow& r : rows) {
            ASSERT_TRUE(t.Insert());
            t.FieldByName(u"IlvaroCrDate"_s).SetString(r.crDate);
            t.FieldByName(u"IlvaroID"_s).SetString(r.id);
            t.FieldByName(u"IlvaroDescr"_s).SetString(r.descr);
            t.FieldByName(u"AxiesToDate"_s).SetInteger(r.axiesToDate);
            t.FieldByName(u"AxiesCalcDate"_s).SetString(r.calcDate);
            t.FieldByName(u"SymbNo"_s).SetInteger(r.symbNo);
            t.FieldByName(u"SymbDate"_s).SetString(r.symbDate);
            t.FieldByName(u"IlvaroIsActive"_s).SetInteger(r.active);
            ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
        }
        t.Close();
    }

    test::TempOffice office;
    test::ScriptedPrompts prompts;

private:
    FixedClock clock_;
    std::unique_ptr<TfiFiles> files_;
};
