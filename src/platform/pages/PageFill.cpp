/*
 * Stores a filler's label texts, mark cells and pictures in three hashes keyed by the case-folded
 * name. Each entry also keeps the name as the filler wrote it. Setting a name again, in any case,
 * replaces both the value and the spelling. Lookups fold the asked name the same way, and the name
 * lists return the written spellings sorted without regard to case.
 */
#include "PageFill.h"

#include <QStringList>

namespace {

// Every key passes through this one fold, so "QLJob1" and "qlJob1" reach the same entry.
QString Key(const QString& name) {
    return name.toCaseFolded();
}

template <typename Map> QStringList Names(const Map& map) {
    QStringList names;
    for (const auto& entry : map)
        names << entry.name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

// Returns the value without its written name, or an empty optional when no folded key matches.
template <typename Map>
auto Find(const Map& map, const QString& name) -> std::optional<decltype(map.begin()->value)> {
    const auto it = map.find(Key(name));
    if (it == map.end())
        return std::nullopt;
    return it->value;
}

} // namespace

void PageFill::SetText(const QString& label, const QString& text) {
    texts_.insert(Key(label), {label, text});
}

void PageFill::SetMark(const QString& mark, int column, int row) {
    marks_.insert(Key(mark), {mark, Cell{column, row}});
}

void PageFill::SetPicture(const QString& picture, const QImage& image) {
    pictures_.insert(Key(picture), {picture, image});
}

bool PageFill::HasText(const QString& label) const {
    return texts_.contains(Key(label));
}

QString PageFill::Text(const QString& label) const {
    return Find(texts_, label).value_or(QString());
}

std::optional<QString> PageFill::FindText(const QString& label) const {
    return Find(texts_, label);
}

std::optional<PageFill::Cell> PageFill::Mark(const QString& mark) const {
    return Find(marks_, mark);
}

std::optional<QImage> PageFill::Picture(const QString& picture) const {
    return Find(pictures_, picture);
}

QStringList PageFill::TextNames() const {
    return Names(texts_);
}

QStringList PageFill::MarkNames() const {
    return Names(marks_);
}

QStringList PageFill::PictureNames() const {
    return Names(pictures_);
}
