/*
 * Builds on the office fixture a setting with one open act, so that act tests can write sheets
 * straight into its tables and read them back. The constructor runs after the office fixture's,
 * which has already prepared the folder and reset the core. It then ensures the Custs table and
 * creates the act. Each Add helper hands AddActRow four things: its table, the matching current
 * record of the core, that kind's save function and the name of the key field. Each returns what
 * AddActRow returns. Rows reads any act table back for comparison.
 */
#pragma once

#include <functional>

#include "common/ActRows.h"
#include "core/acts/ActRegister.h"
#include "core/office/OfficeFixture.h"
#include "core/records/Entypa.h"
#include "platform/table/Table.h"

// An office with one open act (created as the create form does) whose saved sheets and
// declarations the tests write by code, through the record store.
class ActFixture : public OfficeFixture {
protected:
    ActFixture() {
        QString error;
        EXPECT_TRUE(EnsureCustsTable(&error)) << error.toStdString();
        NewActData data;
        data.descr = u"ΠΡΑΞΗ ΔΟΚΙΜΗΣ"_s;
        // The calculation date goes in the stored year/month/day form, not as the create form's
        // day/month/year text.
        data.calcDate = u"2018/12/31"_s;
        EXPECT_TRUE(CreateAct(data, &error)) << error.toStdString();
    }

    using Fill = std::function<void(RecordImage&)>;

    // The sheet kind is bound into the save lambda, so AddFyaa and AddKapa fit the same AddSheet
    // call as the kindless sheets; FYAA and Kapa rows are keyed by AA.
    qint32 AddFyaa(qint32 kind, const QString& descr, const Fill& fill = {}) {
        return AddSheet(
            Files().tblFYAA, Core().CurFyaa, descr, fill,
            [kind](Table& t) { SaveFyaaEntypo(t, kind); }, u"AA"_s);
    }
    qint32 AddKapa(qint32 kind, const QString& descr, const Fill& fill = {}) {
        return AddSheet(
            Files().tblKapa, Core().CurKapa, descr, fill,
            [kind](Table& t) { SaveKapaEntypo(t, kind); }, u"AA"_s);
    }
    qint32 AddAaghs(const QString& descr, const Fill& fill = {}) {
        return AddSheet(Files().tblAAGHS, Core().CurAaghs, descr, fill, SaveAaghsEntypo, u"AA"_s);
    }
    // FMA, Gonikes and Klir rows are keyed by InCode rather than AA.
    qint32 AddFma(const QString& descr, const Fill& fill = {}) {
        return AddSheet(Files().tblFMA, Core().CurFma, descr, fill, SaveFmaEntypo, u"InCode"_s);
    }
    qint32 AddGonik(const QString& descr, const Fill& fill = {}) {
        return AddSheet(Files().tblGonikes, Core().CurGonikes, descr, fill, SaveGonikEntypo,
                        u"InCode"_s);
    }
    qint32 AddKlir(const QString& descr, const Fill& fill = {}) {
        return AddSheet(Files().tblKlir, Core().CurKlir, descr, fill, SaveKlirEntypo, u"InCode"_s);
    }

    // A row written past the store, with a Details of the size given (a damaged image).
    void AddRawFyaa(qint32 kind, const QString& descr, const QByteArray& details) {
        // An ASSERT_ failure returns from this void helper at once, so a test that needs the row
        // must check HasFatalFailure afterwards.
        OfficeTable& t = Files().tblFYAA;
        ASSERT_TRUE(t.Open()) << t.LastError().toStdString();
        ASSERT_TRUE(t.Insert());
        t.FieldByName(u"EntType"_s).SetInteger(kind);
        t.FieldByName(u"EntypoDescr"_s).SetString(descr);
        t.FieldByName(u"Details"_s).SetBytes(details);
        ASSERT_TRUE(t.Post()) << t.LastError().toStdString();
        t.Close();
    }

    // Defaulted equality lets whole vectors of rows be compared with EXPECT_EQ, the Details bytes
    // included.
    struct Row {
        qint32 kind;
        qint32 key;
        QString descr;
        QByteArray details;
        bool operator==(const Row&) const = default;
    };
    // Every row of an act table, in its primary-index order.
    static std::vector<Row> Rows(OfficeTable& t) {
        std::vector<Row> rows;
        EXPECT_TRUE(t.Open()) << t.LastError().toStdString();
        // Tables without an EntType column report kind 0, and the key is read from AA where that
        // field exists, else from InCode, so one reader serves each of the act tables used above.
        const bool kind = t.Def().FieldIndex(u"EntType"_s) >= 0;
        const QString key = t.Def().FieldIndex(u"AA"_s) >= 0 ? u"AA"_s : u"InCode"_s;
        for (t.First(); !t.Eof(); t.Next())
            rows.push_back({kind ? t.FieldByName(u"EntType"_s).AsInteger() : 0,
                            t.FieldByName(key).AsInteger(),
                            t.FieldByName(u"EntypoDescr"_s).AsString(),
                            t.FieldByName(u"Details"_s).AsBytes()});
        t.Close();
        return rows;
    }

private:
    template <typename Record>
    qint32 AddSheet(OfficeTable& t, Record& rec, const QString& descr, const Fill& fill,
                    const std::function<void(Table&)>& save, const QString& key) {
        return AddActRow(t, rec, descr, fill, save, key);
    }
};
