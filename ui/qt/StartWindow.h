#pragma once

#include "ui/qt/WidgetBuilder.h"

#include <QWidget>

namespace trivell::ui {

// The first page: instructions, the logo that starts the quiz, Exit and a button of no use.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    explicit StartWindow(const ControlUsed &used, QWidget *parent = nullptr);

signals:
    void closeRequested(); // through the frame

protected:
    void closeEvent(QCloseEvent *event) override;
};

} // namespace trivell::ui
