#pragma once

#include "ui/shell/Face.h"

#include <QWidget>

class QScrollArea;

namespace trivell::ui {

// Holds a window's client at the top left. Controls keep their fixed places whatever the
// window's size; where the window is too small to show every control whole (a small screen, a
// large scale factor), the client moves into a scroll area so that every control can still be
// reached, and the focused control is kept in sight. Windows that fit never pay for the scroll
// area. The client is as large as its controls reach, so that nothing scrolls past them.
class ScrollingClient : public QWidget {
    Q_OBJECT
public:
    ScrollingClient(QWidget *client, shell::WindowEvents &events, QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }
    QScrollArea *scrollArea() const { return m_area; } // none while the client fits

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void resized(QResizeEvent *event);
    void showFocus();

    QWidget *m_client;
    shell::WindowEvents &m_events; // where its handlers' failures go
    QScrollArea *m_area = nullptr; // a child, made the first time the client does not fit
};

} // namespace trivell::ui
