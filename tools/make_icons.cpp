// Draws the pictures of the main window's menus and writes them, with the resource file that
// lists them, into a source folder:  make_icons <src/core/widgets> [--sheet <contact-sheet.png>]
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTextStream>
#include <cstdio>
#include <iterator>

#include "IconGlyphs.h"

namespace {

const QColor Navy(24, 70, 130);
const QColor Sky(66, 140, 200);
const QColor Light(230, 230, 230);
const QColor Amber(242, 178, 60);
const QColor AmberLight(255, 206, 112);
const QColor AmberDeep(214, 138, 20);
const QColor StatusBlue(166, 202, 240);

// Where a picture sits, which decides its colours: the menu bar is navy, the title bar white.
enum class Place { Menu, Title };

struct Button {
    const char* name;
    Place place;
    int width; // the menu item's width; the pictures fill it so a selected item is one column
};

// Three pictures each, in image-list order: normal, mouse over, selected or pressed.
const Button Buttons[] = {
    {"acts", Place::Menu, 71},        {"overview", Place::Menu, 71},
    {"valuesheets", Place::Menu, 61}, {"buildingsheets", Place::Menu, 61},
    {"landsheet", Place::Menu, 61},   {"tax", Place::Menu, 61},
    {"closeact", Place::Menu, 88},    {"save", Place::Menu, 71},
    {"saveas", Place::Menu, 88},      {"print", Place::Menu, 61},
    {"preview", Place::Menu, 88},     {"summary", Place::Menu, 61},
    {"value", Place::Menu, 61},       {"closeform", Place::Menu, 88},
    {"parties", Place::Menu, 88},     {"help", Place::Menu, 88},
    {"messages", Place::Title, 32},   {"settings", Place::Title, 32},
    {"newversion", Place::Title, 32}, {"exit", Place::Title, 32},
};

const char* const StateNames[] = {"normal", "hover", "pressed"};

QImage Transparent(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QImage DrawButton(const Button& b, int state) {
    const bool menu = b.place == Place::Menu;
    const int height = menu ? 48 : 32;
    const int glyphSize = menu ? 32 : 22;
    const int shift = state == 1 ? -1 : state == 2 ? 1 : 0; // raised on hover, sunk when pressed
    QColor fg, accent;
    if (menu) {
        fg = state == 0 ? Light : Qt::white;
        accent = state == 0 ? Amber : AmberLight;
    } else {
        fg = state == 2 ? Qt::white : Navy;
        accent = state == 2 ? AmberLight : AmberDeep;
    }

    QImage layer = Transparent(b.width, height);
    const QRectF box((b.width - glyphSize) / 2.0, (height - glyphSize) / 2.0 + shift, glyphSize,
                     glyphSize);
    {
        GlyphPainter g(layer, box, fg, accent);
        GlyphByName(QString::fromLatin1(b.name))(g);
    }

    QImage image = Transparent(b.width, height);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    if (menu && state == 1) {
        p.setBrush(QColor(255, 255, 255, 34));
        p.drawRoundedRect(QRectF(b.width / 2.0 - 21, 2.5, 42, 43), 7, 7);
    } else if (menu && state == 2) {
        p.fillRect(image.rect(), Sky); // joins the selected caption and strips into one column
    } else if (!menu && state > 0) {
        p.setBrush(state == 1 ? QColor(226, 237, 249) : Navy);
        p.drawRoundedRect(QRectF(0.5, 0.5, 31, 31), 6, 6);
    }
    p.drawImage(0, 0, layer);
    return image;
}

// The title bar's picture: a sealed page.
QImage DrawLogo() {
    QImage layer = Transparent(48, 48);
    {
        GlyphPainter g(layer, QRectF(8, 7, 32, 32), Qt::white, Amber);
        QPainterPath page;
        page.moveTo(5, 2.5);
        page.lineTo(14.5, 2.5);
        page.lineTo(19, 7);
        page.lineTo(19, 21.5);
        page.lineTo(5, 21.5);
        page.closeSubpath();
        g.Fill(page);
        QPainterPath marks;
        marks.moveTo(14.5, 2.5);
        marks.lineTo(14.5, 7);
        marks.lineTo(19, 7);
        for (qreal y : {9.5, 12.5}) {
            marks.moveTo(8, y);
            marks.lineTo(16, y);
        }
        marks.moveTo(8, 15.5);
        marks.lineTo(11, 15.5);
        g.Clear(marks, 0.6);
        QPainterPath seal;
        seal.addEllipse(QPointF(16.5, 18.5), 4.2, 4.2);
        g.Clear(seal, 1.2);
        g.Fill(seal, true);
    }
    QImage image = Transparent(48, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Navy);
    p.drawRoundedRect(QRectF(1, 1, 46, 46), 9, 9);
    p.drawImage(0, 0, layer);
    return image;
}

// Under the selected item of the act row: its sub-menu opens below.
QImage DrawIndicator() {
    QImage image = Transparent(15, 15);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({{2.5, 4.5}, {12.5, 4.5}, {7.5, 10}}));
    return image;
}

// In the status bar while the docked form has unsaved changes.
QImage DrawModified() {
    QImage image = Transparent(16, 16);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Amber, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Amber);
    p.drawPolygon(QPolygonF({{8, 1.5}, {14.8, 14}, {1.2, 14}}));
    p.setPen(QPen(Navy, 1.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
    p.drawPoint(QPointF(8, 12.2));
    return image;
}

// Beside the choices of the print settings, on the dialog's white ground.
const char* const DialogPictures[] = {"paper_a4",     "paper_a3",     "side_one",
                                      "side_two",     "side_reverse", "asset_attached",
                                      "asset_inside", "dest_printer", "dest_pdf"};

QImage DrawDialogPicture(const char* name) {
    QImage image = Transparent(32, 32);
    GlyphPainter g(image, QRectF(3, 3, 26, 26), Navy, AmberDeep);
    GlyphByName(QString::fromLatin1(name))(g);
    return image;
}

struct Picture {
    QString file;
    QImage image;
    QColor ground; // what it is seen on, for the contact sheet
};

QList<QList<Picture>> DrawAll() {
    QList<QList<Picture>> rows;
    for (const Button& b : Buttons) {
        QList<Picture> row;
        for (int state = 0; state < 3; ++state) {
            row << Picture{
                QStringLiteral("%1_%2.png")
                    .arg(QString::fromLatin1(b.name), QString::fromLatin1(StateNames[state])),
                DrawButton(b, state), b.place == Place::Menu ? Navy : QColor(Qt::white)};
        }
        rows << row;
    }
    rows << QList<Picture>{{QStringLiteral("logo.png"), DrawLogo(), Qt::white},
                           {QStringLiteral("indicator.png"), DrawIndicator(), Sky},
                           {QStringLiteral("modified.png"), DrawModified(), StatusBlue}};
    for (int i = 0; i < int(std::size(DialogPictures)); i += 3) {
        QList<Picture> row;
        for (int k = i; k < i + 3 && k < int(std::size(DialogPictures)); ++k) {
            row << Picture{QString::fromLatin1(DialogPictures[k]) + QStringLiteral(".png"),
                           DrawDialogPicture(DialogPictures[k]), Qt::white};
        }
        rows << row;
    }
    return rows;
}

bool WriteQrc(const QString& path, const QStringList& files) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return false;
    QTextStream out(&f);
    out << "<!DOCTYPE RCC>\n<!-- Written by tools/make_icons. -->\n<RCC version=\"1.0\">\n"
        << "    <qresource prefix=\"/\">\n";
    for (const QString& file : files)
        out << "        <file>icons/" << file << "</file>\n";
    out << "    </qresource>\n</RCC>\n";
    return out.status() == QTextStream::Ok;
}

// Every picture on its own ground at twice the size, to look them over.
QImage ContactSheet(const QList<QList<Picture>>& rows) {
    const int scale = 2, cellW = 100, cellH = 56, pad = 4;
    QImage sheet(3 * cellW * scale, rows.size() * cellH * scale, QImage::Format_RGB32);
    sheet.fill(QColor(120, 120, 120));
    QPainter p(&sheet);
    for (int r = 0; r < rows.size(); ++r) {
        for (int c = 0; c < rows[r].size(); ++c) {
            const Picture& pic = rows[r][c];
            const QRect cell(c * cellW * scale, r * cellH * scale, cellW * scale, cellH * scale);
            p.fillRect(cell.adjusted(pad, pad, -pad, -pad), pic.ground);
            const QSize size = pic.image.size() * scale;
            p.drawImage(QRect(cell.center() - QPoint(size.width(), size.height()) / 2, size),
                        pic.image);
        }
    }
    return sheet;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2 && !(args.size() == 4 && args[2] == QLatin1String("--sheet"))) {
        std::fprintf(stderr, "usage: make_icons <source folder> [--sheet <file.png>]\n");
        return 2;
    }
    const QDir target(args[1]);
    if (!target.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create %s/icons\n", qPrintable(target.path()));
        return 1;
    }

    const QList<QList<Picture>> rows = DrawAll();
    QStringList files;
    for (const QList<Picture>& row : rows) {
        for (const Picture& pic : row) {
            if (!pic.image.save(target.filePath(QStringLiteral("icons/") + pic.file), "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(pic.file));
                return 1;
            }
            files << pic.file;
        }
    }
    files.sort();
    if (!WriteQrc(target.filePath(QStringLiteral("MenuPictures.qrc")), files)) {
        std::fprintf(stderr, "cannot write MenuPictures.qrc\n");
        return 1;
    }
    if (args.size() == 4 && !ContactSheet(rows).save(args[3], "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(args[3]));
        return 1;
    }
    return 0;
}
