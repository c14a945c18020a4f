#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A table of the system as data: its name, fields, primary key and secondary indexes. Every
// table file is made from its definition (CreateTableFile), so the definitions in the source
// are the one place where a table's shape is written down.

enum class FieldType {
    Integer,  // int32
    SmallInt, // int16
    Text,     // up to size characters; a longer text is refused on write, never cut
    Real,     // double
    Boolean,
    Date,    // the system's date text ("yyyy/mm/dd"), at most 10 characters
    Blob,    // bytes, read and written whole
    AutoInc, // int32 given on insert: one more than the highest ever given
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0; // characters, for Text only

    static FieldDef Integer(const QString& n) { return {n, FieldType::Integer, 0}; }
    static FieldDef SmallInt(const QString& n) { return {n, FieldType::SmallInt, 0}; }
    static FieldDef Text(const QString& n, int size) { return {n, FieldType::Text, size}; }
    static FieldDef Real(const QString& n) { return {n, FieldType::Real, 0}; }
    static FieldDef Boolean(const QString& n) { return {n, FieldType::Boolean, 0}; }
    static FieldDef Date(const QString& n) { return {n, FieldType::Date, 10}; }
    static FieldDef Blob(const QString& n) { return {n, FieldType::Blob, 0}; }
    static FieldDef AutoInc(const QString& n) { return {n, FieldType::AutoInc, 0}; }
};

struct IndexDef {
    QString name;
    QStringList fields;
    // Orders and finds texts without regard to case (Greek included).
    bool caseInsensitive = false;
};

// A table in another file of the same folder whose rows hold the values of an auto-increment
// field (the asset rows of a declaration hold its key).
struct KeyUser {
    QString key;   // the auto-increment field of the table that is pointed to
    QString file;  // the other table's file name, matched without regard to case
    QString table; // its table
    QString field; // its field holding the key
};

struct TableDef {
    QString name;
    QList<FieldDef> fields;
    QStringList primaryKey; // may be empty: the table is then in insertion order
    QList<IndexDef> indexes;
    // Where rows may still point to a key whose row is gone: a file without its counter
    // (AutoIncCounters.h) starts above their values too, so that no key comes back.
    QList<KeyUser> keyUsers = {};

    // The position of a field, its name compared without regard to case; -1 when unknown.
    int FieldIndex(const QString& fieldName) const;
    // A secondary index by name (without regard to case); nullptr when unknown.
    const IndexDef* Index(const QString& indexName) const;
    // Empty when the definition is usable; otherwise what is wrong with it.
    QString Problem() const;
};

// How a table file is written: Full waits for the disk on every commit; Scratch (a table that
// lives for one run only) leaves that to the system.
// Fixed: a file the run never writes (reference data), read without locks or change checks.
enum class Durability { Full, Scratch, Fixed };

// Creates the table file at path: the table with its fields, primary key and indexes. Refuses
// to replace an existing file. On failure returns false and, when error is given, a Greek
// message naming the file.
bool CreateTableFile(const QString& path, const TableDef& def, QString* error = nullptr,
                     Durability durability = Durability::Full);

// Whether the file at path is a sound database (SQLite's own check of its pages) holding the
// table with every field of its definition. On failure false and, when error is given, a
// Greek message naming the file, with the engine's text.
bool CheckTableFile(const QString& path, const TableDef& def, QString* error = nullptr);
