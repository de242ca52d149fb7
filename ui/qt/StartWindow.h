#pragma once

#include <QWidget>

namespace trivell::ui {

// The first page: instructions, the logo that starts the quiz, Exit and a button of no use.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(QWidget *parent = nullptr);

signals:
    void logoClicked();
    void exitClicked();
    void unassignedClicked();
    void closeRequested(); // through the frame

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace trivell::ui
