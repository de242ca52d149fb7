/*
 * Carries out the shell's requests with Qt widgets: it builds windows from their layouts, shows
 * messages and posts work to the event loop. Each widget goes to the shell inside a QtWindow, and
 * a message's owner is turned back into its widget before the box is built. The end of the program
 * leaves as a signal.
 */
#include "ui/qt/QtFace.h"

#include "ui/design/AppTexts.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/QtWindow.h"
#include "ui/qt/QuestionWindow.h"
#include "ui/qt/StartWindow.h"
#include "ui/qt/WidgetBuilder.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

namespace trivell::ui {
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

} // namespace

QtFace::QtFace(QObject *parent) : QObject(parent)
{
    // Qt's rule leaves frameless and tool windows out of its count; the shell counts them all.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<shell::FaceWindow> QtFace::createWindow(const design::WindowLayout &layout,
                                                        shell::WindowEvents &events)
{
    std::unique_ptr<QWidget> widget;
    // Every kind other than Start and About is built as a question window.
    if (layout.kind == WindowKind::Start)
        widget = std::make_unique<StartWindow>(layout, events);
    else if (layout.kind == WindowKind::About)
        widget = std::make_unique<AboutWindow>(layout, events);
    else
        widget = std::make_unique<QuestionWindow>(layout, events);
    return std::make_unique<QtWindow>(std::move(widget), layout);
}

void QtFace::presentMessage(shell::FaceWindow *owner, const std::string &text)
{
    QMessageBox box(QMessageBox::NoIcon, qText(design::applicationTitle()), qText(text),
                    QMessageBox::Ok, widgetOf(owner));
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    keepCaptionVisible(box);
    // Runs an event loop of its own and returns once the box is closed, so other events are still
    // handled while the caller waits.
    box.exec();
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

} // namespace trivell::ui
