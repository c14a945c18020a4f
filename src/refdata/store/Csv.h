#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The readable sources of the reference data: UTF-8 text, one row a line, fields separated by
// "," and quoted with '"' when they hold one ("" inside quotes is a quote). Blank lines and
// lines beginning with "#" are comments. The first row names the fields.
struct CsvFile {
    QStringList header;
    QList<QStringList> rows;
    QList<int> lines; // the line number of each row, for messages
};

// False, with a message naming the file and line, when it cannot be read or a row is malformed
// (an open quote, more or fewer fields than the header).
bool ReadCsv(const QString& path, CsvFile* out, QString* error);
