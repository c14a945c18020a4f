#pragma once

#include <QWidget>

class QLabel;
class TImageX;

// The main window's white title bar: the logo, the title centred (lbMainTitle: the program's
// name, or the open act's description) and the four buttons on the right (pnSettings).
class TitleBar : public QWidget {
    Q_OBJECT
public:
    explicit TitleBar(QWidget* parent);

    // Takes the size that goes with the text and centres the title again.
    void SetTitle(const QString& text);
    void PlaceTitle();

    TImageX* imMessages = nullptr;
    TImageX* imSettings = nullptr;
    TImageX* imNewVer = nullptr;
    TImageX* imExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* lbMainTitle_;
    QWidget* pnSettings_;
};
