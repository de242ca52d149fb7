#pragma once

#include <QDialog>

namespace trivell::ui {

// Title, version and credits, and a button that starts the System Information tool.
// Not modal: the questions stay usable while it is open.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

    // Esc, the close box and "I've got it" all ask to close.
    void reject() override;

signals:
    void closeRequested();
    void sysInfoRequested();
};

} // namespace trivell::ui
