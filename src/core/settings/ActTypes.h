#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The act types and their seven feature flags: "Tables\KVPraxeis.db" holds the types that come
// with the program, which cannot be deleted, "Tables\CustPraxeis.db" the types the user adds.
// Both are keyed by Descr; a flag is set when it holds 1. A table that does not exist yet
// holds no type; it is made by the first type added to it.

using ActTypeFlags = std::array<bool, 7>;

enum class ActTypeTable { Builtin, Custom };

struct ActType {
    ActTypeTable Table = ActTypeTable::Builtin;
    ActTypeFlags Flags{};
};

inline constexpr int ActTypeDescrSize = 30;

// Every name of the built-in table, then every name of the user's. Tables that cannot be read
// are named in error.
QStringList ReadActTypeNames(QString* error = nullptr);

// The type by name: in the built-in table, and only when absent there in the user's.
std::optional<ActType> FindActType(const QString& descr);

// Writes the flags into the row where FindActType finds the type. False, with a Greek message,
// when it is in neither table or cannot be written.
bool SaveActTypeFlags(const QString& descr, const ActTypeFlags& flags, QString* error);

enum class AddActTypeResult { Added, Exists, Failed };
// A row holding only the name (no flag set), in the chosen table; a name already there adds
// nothing.
AddActTypeResult AddActType(const QString& descr, ActTypeTable table, QString* error);

// Whether the type is in the user's table: only those can be deleted.
bool IsCustomActType(const QString& descr);
bool DeleteCustomActType(const QString& descr, QString* error);
