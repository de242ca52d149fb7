#include "ui/qt/QtWindow.h"

#include "ui/qt/ScreenReader.h"

#include <QListView>
#include <QPushButton>
#include <QStringListModel>

#include <QEvent>
#include <QWindow>

namespace trivell::qt {
namespace {

// Drops the user's input on its way into a window, where Qt drops it for a window behind a modal
// box: disabled, the window would grey every control. A shortcut override taken here keeps the
// window's access keys and shortcuts from the keys too.
class InputHold final : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!event->isInputEvent())
            return false;
        event->accept();
        return true;
    }
};

} // namespace

QtWindow::QtWindow(std::unique_ptr<QWidget> widget, const design::WindowLayout &layout,
                   const BuiltControls &controls)
    : m_widget(std::move(widget)), m_maximized(layout.maximized), m_answerButtons(controls.answers),
      m_announcer(new Announcer(m_widget.get()))
{
    m_list = controls.get<QListView>(design::ControlRole::List);
    if (m_list)
        m_rows = qobject_cast<QStringListModel *>(m_list->model());
}

// The shell deletes a window only once the event loop is idle, so no handler of it is running.
QtWindow::~QtWindow() = default;

void QtWindow::show()
{
    if (m_maximized)
        m_widget->showMaximized();
    else
        m_widget->show();
    m_widget->raise();
    activate();
}

void QtWindow::bringToFront()
{
    if (m_widget->isMinimized()) {
        // Bringing a window to the front starts with giving it back its place on the screen.
        m_widget->setWindowState(m_widget->windowState() & ~Qt::WindowMinimized);
        m_widget->show();
    }
    m_widget->raise();
    activate();
}

void QtWindow::activate()
{
    m_widget->activateWindow();
}

void QtWindow::hide()
{
    m_widget->hide();
}

void QtWindow::waitForBox(bool waiting)
{
    // Everything the user does reaches the window's native window first, its controls after.
    QWindow *handle = m_widget->windowHandle();
    if (waiting && handle && !m_hold) {
        m_hold = std::make_unique<InputHold>();
        handle->installEventFilter(m_hold.get());
    } else if (!waiting) {
        m_hold.reset(); // out of the filters with it
    }
}

bool QtWindow::isActive() const
{
    return m_widget->isActiveWindow();
}

void QtWindow::mirror(const design::Mirror &change)
{
    if (!m_rows)
        return;
    if (change.emptyList)
        m_rows->setStringList({});
    for (const std::string &text : change.append) {
        const int row = m_rows->rowCount();
        m_rows->insertRows(row, 1);
        m_rows->setData(m_rows->index(row), qText(text));
    }
    if (!change.append.empty())
        m_list->scrollTo(m_rows->index(m_rows->rowCount() - 1)); // the newest row in view
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i)
        m_answerButtons[i]->setEnabled(change.answerEnabled[i]);
}

void QtWindow::announce(const std::string &text)
{
    m_announcer->announce(qText(text));
}

QWidget *widgetOf(const shell::FaceWindow *window)
{
    const auto *qt = dynamic_cast<const QtWindow *>(window);
    return qt ? qt->widget() : nullptr;
}

} // namespace trivell::qt
