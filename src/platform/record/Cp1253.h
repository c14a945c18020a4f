#pragma once

#include <QByteArray>
#include <QString>

// Record images keep their texts in code page 1253. A character the code page lacks is
// written as "?"; a byte the code page leaves undefined reads as U+FFFD.
QByteArray ToCp1253(const QString& text);
QString FromCp1253(const QByteArray& bytes);
QString FromCp1253(const char* data, int size);
