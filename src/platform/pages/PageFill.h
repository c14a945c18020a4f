#pragma once

#include <QHash>
#include <QImage>
#include <QString>
#include <optional>

// What a filler gives one page: label texts, the cells its marks ring and its pictures, each
// by name. Names ignore case, as the system's do ("QLJob1" is "qlJob1"). A filler is a plain
// function from a record image to a PageFill, so it is tested without any window; the page
// definition pairs with the fill only when the page is laid out.
class PageFill {
public:
    struct Cell {
        int column = 0; // counted from 1, as the official tables count
        int row = 0;
    };

    void SetText(const QString& label, const QString& text);
    // The cell a mark rings.
    void SetMark(const QString& mark, int column, int row);
    void SetPicture(const QString& picture, const QImage& image);

    bool HasText(const QString& label) const;
    // The text set for a label; empty when none was.
    QString Text(const QString& label) const;
    // The text set for a label; none when none was.
    std::optional<QString> FindText(const QString& label) const;
    qsizetype TextCount() const { return texts_.size(); }
    std::optional<Cell> Mark(const QString& mark) const;
    std::optional<QImage> Picture(const QString& picture) const;

    // Every name set, as the filler wrote it: the page checks them against its labels.
    QStringList TextNames() const;
    QStringList MarkNames() const;
    QStringList PictureNames() const;

private:
    template <typename T> struct Named {
        QString name;
        T value;
    };
    QHash<QString, Named<QString>> texts_;
    QHash<QString, Named<Cell>> marks_;
    QHash<QString, Named<QImage>> pictures_;
};
