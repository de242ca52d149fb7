/*
 * Keeps a window's fonts matched to the density it is drawn at. The constructor chooses them at
 * once; the first Show event hooks up the native window's screen changes, and follow() watches the
 * current screen's density. Both paths end in drawn(), which chooses again when m_density says so.
 */
#include "ui/qt/ScreenFonts.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace trivell::qt {

// The layout is held by reference and the keys of m_controls point into it, so it must outlive
// this object.
ScreenFonts::ScreenFonts(QWidget *window, QWidget *client, const design::WindowLayout &layout,
                         const BuiltControls &controls, shell::WindowEvents &events)
    : QObject(window), m_window(window), m_client(client), m_layout(layout),
      m_controls(controls.byDesign), m_events(events), m_density(drawingDpi(window))
{
    choose();
    window->installEventFilter(this);
}

bool ScreenFonts::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            // The window's screen is known once it is on one.
            if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
                // Once is enough: a later Show would connect screenChanged a second time.
                m_window->removeEventFilter(this);
                QWindow *handle = m_window->windowHandle();
                connect(handle, &QWindow::screenChanged, this, [this](QScreen *screen) {
                    reportingFailure(m_events, [&] { follow(screen); });
                });
                follow(handle->screen());
            }
            return QObject::eventFilter(watched, event);
        },
        true);
}

void ScreenFonts::follow(QScreen *screen)
{
    // Ends the watch on the screen left behind; on the first call there is none to end.
    disconnect(m_densityWatch);
    if (screen)
        m_densityWatch = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                 [this] { reportingFailure(m_events, [this] { drawn(); }); });
    drawn();
}

void ScreenFonts::drawn()
{
    if (m_density.drawnAt(drawingDpi(m_window)))
        choose();
}

void ScreenFonts::choose()
{
    const int dpi = m_density.dpi();
    const QFont font = makeFont(m_layout.font, dpi);
    m_window->setFont(font); // its menu bar's
    m_client->setFont(font);
    for (const auto &[design, widget] : m_controls)
        widget->setFont(makeFont(design->font, dpi));
}

} // namespace trivell::qt
