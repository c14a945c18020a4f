// Qt's own edit menu on the program's text boxes, in Greek.
#include <QLineEdit>
#include <QMenu>
#include <memory>

#include "Shots.h"

using namespace Qt::StringLiterals;

namespace shots {

void QtTextsShots(Camera& camera) {
    QLineEdit line(u"Οδός Δοκιμής 12"_s);
    line.selectAll();
    line.show();
    const std::unique_ptr<QMenu> menu(line.createStandardContextMenu());
    menu->popup(line.mapToGlobal(QPoint(10, 10)));
    camera.Shoot(menu.get(), "qt_texts_line_edit_menu.png");
    menu->close();
}

} // namespace shots
