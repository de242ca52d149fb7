#include "ui/qt/WindowTraits.h"

#include "ui/qt/ReportingFailure.h"
#include "ui/qt/WidgetBuilder.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace trivell::qt {
namespace {

Qt::WindowFlags windowFlags(const design::WindowLayout &layout)
{
    Qt::WindowFlags flags = layout.taskbarEntry ? Qt::Window : Qt::Tool;
    switch (layout.frame) {
    case design::Frame::Sizable:
        break;
    case design::Frame::Borderless:
        flags |= Qt::FramelessWindowHint;
        break;
    case design::Frame::FixedDialog:
        // A title bar with a close box only, and a frame that does not resize.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::MSWindowsFixedSizeDialogHint;
        break;
    }
    return flags;
}

} // namespace

WindowTraits::WindowTraits(QWidget *window, const design::WindowLayout &layout,
                           shell::WindowEvents &events)
    : QObject(window), m_window(window), m_background(layout.background), m_events(events)
{
    if (const Qt::WindowFlags flags = windowFlags(layout); window->windowFlags() != flags)
        window->setWindowFlags(flags);
    window->setWindowTitle(qText(layout.caption));
    takeBackground();
    window->installEventFilter(this);
}

bool WindowTraits::eventFilter(QObject *watched, QEvent *event)
{
    return reportingFailure(
        m_events,
        [&] {
            // The system's colours changed (a high-contrast scheme, say).
            if (watched == m_window && event->type() == QEvent::PaletteChange)
                takeBackground();
            return QObject::eventFilter(watched, event);
        },
        true);
}

void WindowTraits::takeBackground()
{
    // The dialogs' and buttons' colour is the window's own; the menu bar's colour is taken
    // from the system's menu bar, with the text colour that goes with it for the labels.
    if (m_background != design::Background::MenuBar)
        return;
    const QPalette menuBar = QApplication::palette("QMenuBar");
    const QColor background = menuBar.color(QPalette::Button),
                 text = menuBar.color(QPalette::ButtonText);
    if (m_window->testAttribute(Qt::WA_SetPalette) &&
        m_window->palette().color(QPalette::Window) == background &&
        m_window->palette().color(QPalette::WindowText) == text)
        return; // setting the palette tells the window again
    QPalette own;
    own.setColor(QPalette::Window, background);
    own.setColor(QPalette::WindowText, text);
    m_window->setPalette(own);
    m_window->setAutoFillBackground(true);
}

} // namespace trivell::qt
