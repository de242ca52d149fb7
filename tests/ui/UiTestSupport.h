#pragma once

#include "core/OrderingQuestion.h"
#include "core/PickOrder.h"
#include "ui/qt/AppShell.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

namespace trivell::ui::testing {

// Answers every message box as it comes up: records its caption and text, lets the test look
// at the windows while the box is still up, then presses OK.
class MessageBoxes : public QObject {
public:
    struct Shown {
        QString caption;
        QString text;
        bool hasIcon;
        int buttons;
    };

    MessageBoxes()
    {
        m_timer.setInterval(5);
        connect(&m_timer, &QTimer::timeout, this, &MessageBoxes::answer);
        m_timer.start();
    }

    std::function<void(const QString &text)> whileShown;
    std::vector<Shown> shown;

    QStringList texts() const
    {
        QStringList all;
        for (const Shown &s : shown)
            all << s.text;
        return all;
    }

private:
    void answer()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box->property("answered").toBool())
            return;
        box->setProperty("answered", true);
        shown.push_back({box->windowTitle(), box->text(), box->icon() != QMessageBox::NoIcon,
                         int(box->buttons().size())});
        if (whileShown)
            whileShown(box->text());
        box->button(QMessageBox::Ok)->click();
    }

    QTimer m_timer;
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
inline QList<WindowKind> openKinds(const AppShell &shell)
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

} // namespace trivell::ui::testing
