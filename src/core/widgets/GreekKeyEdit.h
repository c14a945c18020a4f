#pragma once

#include <QLineEdit>

// A search box whose typed characters pass through GreekKey: Latin keys type Greek capitals,
// Greek small letters their capitals.
class GreekKeyEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit GreekKeyEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* e) override;
};
