#pragma once

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/maps/MapDraw.h"
#include "refdata/store/RefFixture.h"
#include "refdata/store/RefSeed.h"

namespace maptest {

// The sample data set with its map tiles drawn, once per test run.
inline QString MapSeed() {
    static QTemporaryDir dir;
    static const bool made = [] {
        QString error;
        const QString source = test::SourceDir() + QStringLiteral("/data/refdata");
        const bool ok = WriteReferenceData(source, dir.path(), &error) &&
                        WriteSampleMaps(source, dir.path(), &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }();
    Q_UNUSED(made);
    return dir.path();
}

// A throwaway office with the sample data and its maps.
class MapOffice : public reftest::RefOffice {
protected:
    void SetUp() override {
        ResetRefData();
        reftest::CopyTree(MapSeed(), office.path());
    }
};

} // namespace maptest
