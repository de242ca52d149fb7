#pragma once

#include "ui/qt/WidgetBuilder.h"

#include <QDialog>

namespace trivell::ui {

// Title, version and credits, and a button that starts the System Information tool.
// Not modal: the questions stay usable while it is open.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(const ControlUsed &used, QWidget *parent = nullptr);

    // Esc and the close box ask to close.
    void reject() override;

signals:
    void closeRequested();
};

} // namespace trivell::ui
