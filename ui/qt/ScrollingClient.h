#pragma once

#include "ui/shell/Face.h"
#include "ui/shell/FocusInSight.h"

#include <QWidget>

class QLabel;
class QScrollArea;

namespace trivell::qt {

// Holds a window's client at the top left. Controls keep their fixed places whatever the
// window's size; where the window is too small to show every control whole (a small screen, a
// large scale factor), the client moves into a scroll area so that every control can still be
// reached. The window opens at its top with its first text in sight, and the view follows the
// focus from the first key that moves or uses it (shell::FocusInSight). Windows that fit never
// pay for the scroll area. The client is as large as what can be seen or used reaches, so that
// nothing scrolls past it.
class ScrollingClient : public QWidget {
    Q_OBJECT
public:
    // `firstText` is the client's label that a reader meets first, or null.
    // Its handlers' failures go to `events`.
    ScrollingClient(QWidget *client, QLabel *firstText, shell::WindowEvents &events,
                    QWidget *parent = nullptr);

    QWidget *client() const { return m_client; }
    QScrollArea *scrollArea() const { return m_area; } // none while the client fits

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The view as the window opens: its top, and the first text in sight.
    void openView();
    void resized(QResizeEvent *event);
    // Each scroll bar shown exactly where the client reaches past the view, at once.
    void placeBars();
    // Follows the keys and the focus on their way to the controls; false, so they go on.
    bool followed(QObject *watched, QEvent *event);
    void showFocus();
    void show(QWidget *control);

    QWidget *m_client;
    QLabel *m_firstText;
    shell::WindowEvents &m_events; // where its handlers' failures go
    QScrollArea *m_area = nullptr; // a child, made the first time the client does not fit
    shell::FocusInSight<const QWidget *> m_sight;
};

} // namespace trivell::qt
