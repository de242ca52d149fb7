#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QDialog>
#include <QMargins>

namespace trivell::qt {

// Title, version and credits, and a button that starts the System Information tool.
// Not modal: the questions stay usable while it is open.
class AboutWindow : public QDialog {
    Q_OBJECT
public:
    AboutWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                QWidget *parent = nullptr);

    // Esc: what the design's cancel button does.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override; // the close box
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override; // its first exposure

private:
    void placeWithItsFrame();
    void placeOnScreen(const QMargins &frame);

    const design::WindowLayout &m_layout;
    shell::WindowEvents &m_events;
    const design::ControlLayout *m_cancel;
    QMargins m_placedWith; // the frame it was placed with
    QPoint m_placedAt;     // and where its client was placed
    bool m_framed = false; // placed with its real frame: it stays where it is put from now on
};

} // namespace trivell::qt
