#include "MenuPictures.h"

#include <QPixmapCache>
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
    // Decoded once per run under a key of our own: the pictures are built in, and the file
    // loader's own key asks for the picture's date, which reads the time zone every time.
    const QString key = QStringLiteral("ilvaro-menu:") + name;
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(QStringLiteral(":/icons/%1.png").arg(name));
        QPixmapCache::insert(key, picture);
    }
    return picture;
}
