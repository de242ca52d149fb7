#include "ui/qt/QtFace.h"

#include "ui/design/AppTexts.h"
#include "ui/design/Speech.h"
#include "ui/qt/DialogWindow.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/qt/WindowContent.h"
#include "ui/qt/WindowReport.h"

#include <QApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <utility>

namespace trivell::qt {
namespace {

// A box sized to a short text would cut its caption; keep it wide enough to show it whole.
void keepCaptionVisible(QMessageBox &box)
{
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const int captionRoom = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                .horizontalAdvance(box.windowTitle());
    const int closeBoxRoom = 8 * box.fontMetrics().height(); // frame buttons and icon
    // A new last row across all columns: the spacer's width widens the whole box and leaves the
    // cells above in place. A caption of 120 pixels and a font height of 16 give 120 + 128 = 248.
    grid->addItem(new QSpacerItem(captionRoom + closeBoxRoom, 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

// Back from minimised, raised and active. On Wayland a program can neither raise a window nor
// take one back from minimised, and the compositor lets it take the keyboard only for the input
// it has just had, which a compositor's own shortcut (Super+H) never gives it; a box shown afresh
// the compositor places over its window and gives the keyboard.
void showAgain(QMessageBox &box)
{
    if (QGuiApplication::platformName() == QLatin1String("wayland")) {
        box.hide();
    } else if (box.isMinimized()) {
        box.setWindowState(box.windowState() & ~Qt::WindowMinimized);
    }
    box.show();
    box.raise();
    box.activateWindow();
}

} // namespace

QtFace::QtFace(QObject *parent) : QObject(parent)
{
    // Qt's rule leaves frameless and tool windows out of its count; the shell counts them all.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<shell::FaceWindow> QtFace::createWindow(const design::WindowLayout &layout,
                                                        shell::WindowEvents &events)
{
    // Qt's window class is what a screen reader hears the window as.
    std::unique_ptr<QWidget> widget;
    switch (design::windowRole(layout)) {
    case design::WindowRole::Dialog:
        widget = std::make_unique<DialogWindow>(layout, events);
        break;
    case design::WindowRole::Frame:
        widget = std::make_unique<QMainWindow>();
        break;
    case design::WindowRole::Plain:
        widget = std::make_unique<QWidget>();
        break;
    }
    const BuiltControls controls = buildWindow(widget.get(), layout, events);
    new WindowReport(*widget, events); // the widget's child
    return std::make_unique<QtWindow>(std::move(widget), layout, controls);
}

void QtFace::presentMessage(shell::FaceWindow *owner, const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, qText(design::applicationTitle()), qText(text),
                    QMessageBox::Ok, widgetOf(owner));
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    // Qt keeps the owner from input, as Windows does; the shell makes the others wait.
    box.setWindowModality(Qt::WindowModal);
    // No minimise or maximise button: a box must not be lost behind the windows it blocks.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    keepCaptionVisible(box);
    const QPointer<QMessageBox> outer = std::exchange(m_box, &box);
    // Its own loop rather than exec(), which would end when the box is shown afresh.
    QEventLoop loop;
    QObject::connect(&box, &QDialog::finished, &loop, &QEventLoop::quit);
    box.show();
    loop.exec(QEventLoop::DialogExec);
    m_box = outer;
}

void QtFace::bringMessageToFront()
{
    // Once the activation that called here is over: Qt is still handing the keyboard on.
    QMetaObject::invokeMethod(
        this,
        [box = m_box] {
            if (box && box->isVisible())
                showAgain(*box);
        },
        Qt::QueuedConnection);
}

void QtFace::callWhenIdle(std::function<void()> task)
{
    // Queued even when called from this object's own thread: the task runs from the event loop,
    // not inside this call.
    QMetaObject::invokeMethod(this, std::move(task), Qt::QueuedConnection);
}

void QtFace::endLoop()
{
    emit ended();
}

} // namespace trivell::qt
