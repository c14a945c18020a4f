/*
 * Builds the fixed 60-pixel white title bar. Its widgets are placed by hand rather than by a
 * layout: the logo at a fixed spot, the title centred and the pnSettings_ panel 16 pixels from the
 * right edge. Only the four buttons inside pnSettings_ sit in a horizontal layout. SetTitle picks
 * a font size for each new text, resizes the label and places everything again, and each resize of
 * the bar places it again too.
 */
#include "TitleBar.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/mainwindow/MainLayout.h"
#include "app/mainwindow/MenuWidgets.h"
#include "core/widgets/KVImage.h"
#include "core/widgets/MenuPictures.h"
#include "platform/base/Fonts.h"

namespace {

// Gives each button its normal, hover and pressed picture from the same picture name.
TImageX* TitleButton(const char* name, const QString& picture, const QString& hint,
                     QWidget* parent) {
    auto* image = new TImageX(parent);
    image->setObjectName(QLatin1String(name));
    image->SetPicture(MenuPicture(picture, PictureState::Normal));
    image->SetHoverPicture(MenuPicture(picture, PictureState::Hover));
    image->SetHoverClick(MenuPicture(picture, PictureState::Pressed));
    image->SetHoverEnabled(true);
    image->SetChangeOnClick(true);
    image->setToolTip(hint);
    image->setCursor(Qt::PointingHandCursor);
    // Reached by Tab, framed in the title's colour; Enter presses it.
    image->setFocusPolicy(Qt::TabFocus);
    image->SetFocusColor(MenuColors::Title);
    // The parent must already have a layout, which is why the constructor makes the button row's
    // layout before any button.
    parent->layout()->addWidget(image);
    return image;
}

} // namespace

TitleBar::TitleBar(QWidget* parent)
    : QWidget(parent), lbMainTitle_(new QLabel(this)), pnSettings_(new QWidget(this)) {
    setObjectName(QStringLiteral("pnTitle"));
    setAutoFillBackground(true);
    SetPanelColor(this, Qt::white);
    // The 48-pixel logo at y 6 leaves 6 pixels above and below inside the 60-pixel height.
    setFixedHeight(60);

    auto* logo = new QLabel(this);
    logo->setObjectName(QStringLiteral("imLogo"));
    logo->setPixmap(MenuPicture(QStringLiteral("logo")));
    logo->setGeometry(16, 6, 48, 48);

    lbMainTitle_->setObjectName(QStringLiteral("lbMainTitle"));
    // Plain text shows the description's characters as they are, never read as markup.
    lbMainTitle_->setTextFormat(Qt::PlainText); // the act's description
    QPalette title = lbMainTitle_->palette();
    title.setColor(QPalette::WindowText, MenuColors::Title);
    lbMainTitle_->setPalette(title);

    pnSettings_->setObjectName(QStringLiteral("pnSettings"));
    auto* buttons = new QHBoxLayout(pnSettings_);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    // The messages have no window yet: no stop for the keyboard.
    TitleButton("imMessages", QStringLiteral("messages"), QStringLiteral("Μηνύματα"), pnSettings_)
        ->setFocusPolicy(Qt::NoFocus);
    TitleButton("imSettings", QStringLiteral("settings"), QStringLiteral("Ρυθμίσεις"), pnSettings_);
    TitleButton("imNewVer", QStringLiteral("newversion"), QStringLiteral("Έλεγχος νέας έκδοσης"),
                pnSettings_);
    TitleButton("imExit", QStringLiteral("exit"), QStringLiteral("Έξοδος από την εφαρμογή"),
                pnSettings_);
    // Sized once all four buttons are in, so PlaceTitle uses the panel's final width.
    pnSettings_->adjustSize();
    // Comes last because SetTitle calls PlaceTitle, which needs the label and the sized panel.
    SetTitle(kNoActTitle);
}

void TitleBar::SetTitle(const QString& text) {
    lbMainTitle_->setText(text);
    // The font size is worked out again from each new text.
    lbMainTitle_->setFont(ScreenFont(QStringLiteral("Comic Sans MS"), TitleFontSize(text)));
    lbMainTitle_->adjustSize();
    PlaceTitle();
}

void TitleBar::PlaceTitle() {
    // The title is centred on the whole bar, not on the room left of the buttons.
    lbMainTitle_->move(CenteredStart(width(), lbMainTitle_->width()),
                       CenteredStart(height(), lbMainTitle_->height()));
    pnSettings_->move(width() - pnSettings_->width() - 16,
                      CenteredStart(height(), pnSettings_->height()));
}

void TitleBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Every change of the bar's size re-centres the title and keeps the buttons on the right edge.
    PlaceTitle();
}
