#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "refdata/zonework/ZoneWork.h"

// The answers of one kind of look-up in reference files, per file and per key, found missing
// or not. The files never change during a run, so each question goes to a table once; the
// answer is the table's own, whatever its comparison of names.
template <typename Key, typename Value> class FileAnswers {
public:
    FileAnswers() = default;
    FileAnswers(const FileAnswers&) = delete;
    FileAnswers& operator=(const FileAnswers&) = delete;

    // The answer for key in the file at path; read() asks the table the first time.
    template <typename Read>
    std::optional<Value> Get(const QString& path, const Key& key, Read read) {
        // The same path is mostly the same shared string: compare the letters only if not.
        if (last_ == nullptr || (lastPath_.constData() != path.constData() && lastPath_ != path)) {
            last_ = &files_[path];
            lastPath_ = path;
        }
        auto it = last_->constFind(key);
        if (it == last_->cend())
            it = last_->insert(key, read());
        return *it;
    }
    bool IsEmpty() const { return files_.empty(); }

private:
    std::map<QString, QHash<Key, std::optional<Value>>> files_;
    QHash<Key, std::optional<Value>>* last_ = nullptr; // std::map keeps its values in place
    QString lastPath_;
};

// The stored values of a block row, F1 to F33, before decoding.
using SqrValues = std::array<qint16, 33>;

// What the zone engine's look-ups found in the blocks, zones and SAO files of each edition.
struct ZoneLookUps {
    FileAnswers<std::pair<qint32, qint32>, SqrValues> Blocks;
    FileAnswers<std::pair<qint16, QString>, ZoneKeyFields> ZonesByName;
    FileAnswers<qint16, ZoneKeyFields> ZonesByCode;
    FileAnswers<std::pair<qint16, QString>, SAOKeyFields> SAOByName;
    FileAnswers<qint16, SAOKeyFields> SAOByCode;

    bool IsEmpty() const {
        return Blocks.IsEmpty() && ZonesByName.IsEmpty() && ZonesByCode.IsEmpty() &&
               SAOByName.IsEmpty() && SAOByCode.IsEmpty();
    }
};
