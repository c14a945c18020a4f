#pragma once

#include <QFont>
#include <QHash>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "Shown.h"

// A floor's window "with the same widgets": the look of a shown window, read once from the
// program's window, and built again from Qt's own widgets by fixed geometry (no layouts): the
// same kinds of widget, texts, fonts, colours and pictures, at the same places. A widget class
// of ours that paints something of its own is copied as a picture of that painting, which the
// copy decodes as the program decodes its pictures. A copy keeps its widget's objectName, so
// that the floor can fill the boxes it shows. A widget named among the stand-ins is not copied:
// the floor puts its own widget there (its list under a QTableView).
class Replica {
public:
    // The visible widgets of shown, and its hidden ones too when the floor shows them later;
    // standIns: the names of the widgets the floor stands in for.
    static Replica Of(QWidget* shown, const QStringList& standIns = {}, bool withHidden = false);

    // The copy, a top-level window of the same size and title, not yet shown; standIns maps
    // a name given to Of to the floor's widget, which the copy takes and places.
    std::unique_ptr<QWidget> Build(const QHash<QString, QWidget*>& standIns = {}) const;

    // The same copy with its named line boxes empty, for a floor that fills them; and what they
    // held, by name.
    Replica WithoutLineTexts() const;
    QList<std::pair<QString, QString>> LineTexts() const;

    // How many widgets the copy makes (the benchmark names it beside its ratio).
    int Count() const;
    // The texts the window shows (captions, boxes, titles), sorted: a copy shows the same.
    // Only the visible widgets' count.
    QStringList Texts() const;

private:
    struct Node {
        enum Kind {
            Plain,
            Label,
            Picture,
            Line,
            Push,
            Tool,
            Check,
            Radio,
            Group,
            Combo,
            Tabs,
            Scroll,
            StandIn
        } kind = Plain;
        QRect geometry;
        bool visible = true;
        bool enabled = true;
        bool checked = false;
        bool readOnly = false;
        bool autoFill = false;
        bool ownFont = false;
        bool ownPalette = false;
        QFont font;
        QPalette palette;
        QString styleSheet;
        QString name; // the widget's objectName, kept by the copy
        QString text;
        QStringList tabTexts;
        int alignment = 0;
        int current = 0;
        int frame = 0;          // a scroll box's frame
        bool resizable = false; // and whether its contents follow its size
        QPoint scrolled;        // and how far it is scrolled
        QByteArray picture;     // PNG bytes
        std::vector<Node> children;
    };

    struct Reading {
        QStringList standIns;
        bool withHidden = false;
    };
    static Node Read(QWidget* w, const Reading& how);
    static void ReadChildren(QWidget* w, const Reading& how, Node& node);
    static QWidget* Make(const Node& node, QWidget* parent,
                         const QHash<QString, QWidget*>& standIns);
    static int Count(const Node& node);
    static void Texts(const Node& node, QStringList* out);
    static void LineTexts(const Node& node, QList<std::pair<QString, QString>>* out);
    static void ClearLineTexts(Node& node);

    Node root_;
    QString title_;
};
