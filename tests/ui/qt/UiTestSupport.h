#pragma once

#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"
#include "core/PickOrder.h"
#include "ui/qt/QtFace.h"
#include "ui/qt/QtWindow.h"
#include "ui/shell/AppShell.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string_view>

namespace trivell::qt {

// The identity's texts as the tests compare them with the widgets'.
inline QString fromView(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace trivell::qt

namespace trivell::qt::testing {

// The program on the Qt face as the tests drive it: the face, the shell, and the widget of each
// open window.
struct QtProgram {
    explicit QtProgram(
        std::unique_ptr<sysinfo::PlatformServices> platform = sysinfo::makePlatformServices())
        : shell(face, std::move(platform))
    {
    }

    void run() { shell.run(); }
    void showWindow(WindowKind kind) { shell.showWindow(kind); }
    void closeWindow(WindowKind kind) { shell.closeWindow(kind); }
    QWidget *window(WindowKind kind) const { return widgetOf(shell.window(kind)); }
    bool hasEnded() const { return shell.hasEnded(); }

    // The attempt of the open question whose window this is.
    const OrderingQuestion &attempt(const QWidget *window) const
    {
        for (int k = 1; k <= questionCount; ++k)
            if (window && this->window(questionWindow(k)) == window)
                return *shell.attempt(k);
        qFatal("not an open question window");
    }

    QtFace face;
    shell::AppShell shell;
};

// Runs the event loop until `done` holds or `timeoutMs` have passed; false on the timeout. It
// wakes for each event (a timer, a posted click, an activation) instead of sleeping on a clock.
inline bool processUntil(const std::function<bool()> &done, int timeoutMs = 5000)
{
    QTimer deadline; // wakes the loop when nothing else would
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (!done()) {
        if (!deadline.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// True once the window is the active one.
inline bool waitForActive(QWidget *window)
{
    return processUntil([window] { return window && window->isActiveWindow(); });
}

// Answers every message box as it comes up: records its caption and text, lets the test look
// at the windows while the box is still up, then presses OK. A box is answered from its own
// loop as soon as it is shown.
class MessageBoxes : public QObject {
public:
    struct Shown {
        QString caption;
        QString text;
        bool hasIcon;
        int buttons;
    };

    MessageBoxes() { QCoreApplication::instance()->installEventFilter(this); }
    ~MessageBoxes() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::function<void(const QString &text)> whileShown;
    std::vector<Shown> shown;

    QStringList texts() const
    {
        QStringList all;
        for (const Shown &s : shown)
            all << s.text;
        return all;
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show)
            if (auto *box = qobject_cast<QMessageBox *>(watched))
                QTimer::singleShot(0, this, [this, box = QPointer<QMessageBox>(box)] {
                    if (box)
                        answer(box);
                });
        return false;
    }

private:
    void answer(const QPointer<QMessageBox> &box)
    {
        if (!box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        shown.push_back({box->windowTitle(), box->text(), box->icon() != QMessageBox::NoIcon,
                         int(box->buttons().size())});
        if (whileShown)
            whileShown(box->text());
        if (box)
            box->button(QMessageBox::Ok)->click();
    }
};

template <class T = QWidget> T *child(QWidget *window, const char *name)
{
    T *found = window ? window->findChild<T *>(QString::fromLatin1(name)) : nullptr;
    if (!found)
        qWarning("no control %s", name);
    return found;
}

inline void click(QWidget *window, const char *name)
{
    QTest::mouseClick(child<QPushButton>(window, name), Qt::LeftButton);
}

inline QStringList rows(QWidget *window)
{
    QStringList all;
    const QAbstractItemModel *model = child<QListView>(window, "List1")->model();
    for (int i = 0; i < model->rowCount(); ++i)
        all << model->index(i, 0).data().toString();
    return all;
}

// Clicks the answer buttons whose entries make up `entries`, in that order.
inline void pickEntries(QWidget *window, const OrderingQuestion &attempt,
                        const std::vector<std::string> &entries)
{
    const auto &choices = attempt.definition().choices;
    const std::vector<std::size_t> picks = picksFor(attempt.definition(), entries).value();
    for (std::size_t choice : picks)
        QTest::mouseClick(child<QPushButton>(window, choices[choice].controlName.c_str()),
                          Qt::LeftButton);
}

// Every answer button's enabled state, in choice order.
inline std::vector<bool> enabledAnswers(QWidget *window, const OrderingQuestion &attempt)
{
    std::vector<bool> enabled;
    for (const Choice &choice : attempt.definition().choices)
        enabled.push_back(child<QPushButton>(window, choice.controlName.c_str())->isEnabled());
    return enabled;
}

// The kinds that have a window open, in the order of the kinds.
inline QList<WindowKind> openKinds(const QtProgram &shell)
{
    QList<WindowKind> open;
    for (int k = 0; k <= int(WindowKind::About); ++k)
        if (shell.window(WindowKind(k)))
            open << WindowKind(k);
    return open;
}

// Processes events until deleted windows are gone.
inline void settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

} // namespace trivell::qt::testing
