#pragma once

#include <QLabel>

// A one-line value that does not fit ends in "…"; the whole value is its tooltip then. text()
// stays the whole value.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    // The text as it shows at the label's present width.
    QString ShownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
