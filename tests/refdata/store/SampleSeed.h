/*
 * Shared helpers that generate the sample reference data once per test run and copy a generated
 * tree into a test office.
 */
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "common/TestSupport.h"
#include "refdata/store/RefSeed.h"

namespace reftest {

// The sample data set turned into office files once per test run.
inline QString SampleSeed() {
    // The function-local statics make the generator run on the first call only. Later calls return
    // the same path, and a generation failure is reported once.
    static QTemporaryDir dir;
    static const bool made = [] {
        QString error;
        const bool ok = WriteReferenceData(test::SourceDir() + QStringLiteral("/data/refdata"),
                                           dir.path(), &error);
        EXPECT_TRUE(ok) << error.toStdString();
        return ok;
    }();
    Q_UNUSED(made);
    return dir.path();
}

inline void CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // Each file keeps its path relative to the source root, with its folders made first. A
        // failed copy, such as onto an existing file, stops the calling test.
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).absolutePath());
        ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
    }
}

} // namespace reftest
