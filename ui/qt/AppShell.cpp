#include "ui/qt/AppShell.h"

#include "core/Catalogue.h"
#include "sysinfo/SystemInfoLauncher.h"
#include "ui/design/Dispatch.h"
#include "ui/qt/AboutWindow.h"
#include "ui/qt/AppIdentity.h"
#include "ui/qt/QuestionWindow.h"
#include "ui/qt/StartWindow.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>

#include <algorithm>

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
    grid->addItem(new QSpacerItem(captionRoom + closeBoxRoom, 0, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

} // namespace

AppShell::AppShell(std::unique_ptr<sysinfo::PlatformServices> platform, QObject *parent)
    : QObject(parent), m_platform(std::move(platform))
{
    // Qt's rule leaves frameless and tool windows out of its count; the shell counts them all.
    QApplication::setQuitOnLastWindowClosed(false);
}

AppShell::~AppShell()
{
    for (QWidget *window : m_table.closeAll())
        delete window;
    for (QPointer<QWidget> &window : m_disposed)
        delete window.data();
}

void AppShell::run()
{
    showWindow(WindowKind::Start);
}

QWidget *AppShell::window(WindowKind kind) const
{
    return m_table.find(kind);
}

void AppShell::showWindow(WindowKind kind)
{
    QWidget *window = this->window(kind);
    if (!window) {
        window = createWindow(kind);
        m_table.open(kind, window);
        if (kind == WindowKind::About)
            window->show();
        else
            window->showMaximized();
    } else if (window->isMinimized()) {
        // Bringing a window to the front starts with giving it back its place on the screen.
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
        window->show();
    }
    window->raise();
    window->activateWindow();
}

void AppShell::closeWindow(WindowKind kind)
{
    if (QWidget *window = m_table.close(kind))
        dispose(window);
    endIfNoWindowIsLeft();
    activateOpenWindow();
}

void AppShell::endProgram()
{
    for (QWidget *window : m_table.closeAll())
        dispose(window);
    endIfNoWindowIsLeft();
}

void AppShell::showMessage(const std::string &text)
{
    QPointer<QWidget> owner =
        m_table.commandSource() ? m_table.commandSource() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, applicationTitle, QString::fromStdString(text),
                    QMessageBox::Ok, owner);
    box.setObjectName(QStringLiteral("message"));
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    keepCaptionVisible(box);
    m_table.setMessageShown(true);
    box.exec();
    m_table.setMessageShown(false);
    // Without a window manager nothing hands the focus back; the owner takes it itself.
    if (owner && owner->isVisible())
        owner->activateWindow();
}

const OrderingQuestion *AppShell::attempt(int questionNumber) const
{
    auto *question = qobject_cast<QuestionWindow *>(window(questionWindow(questionNumber)));
    return question ? &question->attempt() : nullptr;
}

template <class Command> auto AppShell::command(QWidget *source, Command command)
{
    return [this, source = QPointer<QWidget>(source), command](auto &&...arguments) {
        m_table.run(source.data(), [&] { command(arguments...); });
    };
}

QWidget *AppShell::createWindow(WindowKind kind)
{
    const ControlUsed used = [this](QWidget *window, design::ControlRole role, std::size_t choice) {
        controlUsed(window, role, choice);
    };
    QWidget *window = nullptr;
    if (kind == WindowKind::Start) {
        window = new StartWindow(used);
        connect(static_cast<StartWindow *>(window), &StartWindow::closeRequested, this,
                command(window, [this] { closeWindow(WindowKind::Start); }));
    } else if (kind == WindowKind::About) {
        window = new AboutWindow(used);
        connect(static_cast<AboutWindow *>(window), &AboutWindow::closeRequested, this,
                command(window, [this] { m_flow.closeAbout(); }));
    } else {
        auto *question = new QuestionWindow(
            trivell::question(*questionNumber(kind)),
            [this](const std::string &text) { showMessage(text); }, used,
            [this](QWidget *source, design::MenuRole role) {
                command(source, [this, source, role] {
                    design::dispatch(role, qobject_cast<QuestionWindow *>(source)->number(),
                                     m_flow);
                })();
            });
        connect(question, &QuestionWindow::closeRequested, this,
                command(question, [this, kind] { closeWindow(kind); }));
        window = question;
    }
    return window;
}

void AppShell::controlUsed(QWidget *window, design::ControlRole role, std::size_t choice)
{
    // What stays inside the window: the question's attempt, or the About window's launcher.
    struct Actions : design::WindowActions {
        AppShell &shell;
        QuestionWindow *question;
        Actions(AppShell &shell, QuestionWindow *question) : shell(shell), question(question) {}
        void pick(std::size_t choice) override { question->pick(choice); }
        void grade() override { question->grade(); }
        void clear() override { question->clear(); }
        void startSysInfo() override { shell.startSysInfo(); }
    };
    command(window, [this, window, role, choice] {
        auto *question = qobject_cast<QuestionWindow *>(window);
        Actions actions(*this, question);
        design::dispatch(role, choice,
                         question ? std::optional<int>(question->number()) : std::nullopt, m_flow,
                         actions);
    })();
}

void AppShell::dispose(QWidget *window)
{
    // The window may be the one whose click handler is running right now: hide it at once and
    // delete it only when control is back in the event loop.
    window->hide();
    window->deleteLater();
    std::erase_if(m_disposed, [](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_disposed.emplace_back(window);
}

void AppShell::endIfNoWindowIsLeft()
{
    if (m_table.endsNow())
        emit ended();
}

void AppShell::activateOpenWindow()
{
    // Without a window manager the focus would be left on no window at all.
    if (m_table.isOpen(QApplication::activeWindow()))
        return;
    if (QWidget *window = m_table.nextActive())
        window->activateWindow();
}

void AppShell::startSysInfo()
{
    sysinfo::SystemInfoLauncher(*m_platform, [this](const std::string &text) {
        showMessage(text);
    }).StartSysInfo();
}

} // namespace trivell::ui
