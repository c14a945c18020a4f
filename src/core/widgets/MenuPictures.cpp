#include "MenuPictures.h"

#include <mutex>

// The pictures are compiled into this static library, which the linker would leave out unless
// something refers to them. Q_INIT_RESOURCE must be used outside any namespace.
static void InitMenuPictures() {
    static std::once_flag once;
    std::call_once(once, [] { Q_INIT_RESOURCE(MenuPictures); });
}

QPixmap MenuPicture(const QString& name, PictureState state) {
    static const char* const suffixes[] = {"_normal", "_hover", "_pressed"};
    return MenuPicture(name + QLatin1String(suffixes[int(state)]));
}

QPixmap MenuPicture(const QString& name) {
    InitMenuPictures();
    return QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
}
