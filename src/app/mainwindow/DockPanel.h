#pragma once

#include <QWidget>

class QLabel;
class QTimer;
class QVBoxLayout;

// pnDockPanel: the docked form fills it, the help-video panel (pnVideoHelp) floats at its top
// right, and the status bar stands at its foot with the valuation date (pnCalcDate), the
// docked form's caption (pnSxolia), the unsaved-changes notice (pnSave) and a short note that
// shows for a few seconds (lbNote), such as a save's.
class DockPanel : public QWidget {
    Q_OBJECT
public:
    explicit DockPanel(QWidget* parent);

    void Dock(QWidget* form);
    void Undock(QWidget* form);

    void SetSxolia(const QString& text);
    void ShowCalcDate(const QString& text);
    void HideCalcDate();
    void ShowSaveNotice(bool on);
    // The note, gone after NoteMilliseconds.
    void ShowNote(const QString& text);
    static constexpr int NoteMilliseconds = 4000;

    void ToggleVideoPanel();
    void HideVideoPanel();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* BuildStatusBar();
    void PlaceVideoPanel();

    QVBoxLayout* layout_;
    QWidget* empty_;
    QWidget* pnVideoHelp_ = nullptr;
    QLabel* pnCalcDate_ = nullptr;
    QLabel* pnSxolia_ = nullptr;
    QWidget* pnSave_ = nullptr;
    QLabel* lbNote_ = nullptr;
    QTimer* noteTimer_ = nullptr;
};
