/*
 * Builds the question screen from a design layout and leaves decisions to the shell: button
 * clicks, menu choices and close requests go out through m_events, and the attempt's changes come
 * back through mirror(). The constructor fills one BuiltControls and hands it on, so the controls
 * must exist before fonts, key roles and screen reader texts are attached to them.
 */
#include "ui/qt/QuestionWindow.h"

#include "ui/qt/KeyRoles.h"
#include "ui/qt/ScreenFonts.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/WidgetBuilder.h"
#include "ui/qt/WindowTraits.h"

#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

namespace trivell::qt {

QuestionWindow::QuestionWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                               QWidget *parent)
    : QMainWindow(parent), m_events(events)
{
    using design::ControlRole;
    setObjectName(qText(layout.name));
    new WindowTraits(this, layout, events);

    BuiltControls controls;
    ScrollingClient *client = buildScrollingClient(layout, events, controls);
    setCentralWidget(client);
    new ScreenFonts(this, client->client(), layout, controls, events); // the menu bar's too

    QSize size = clientSize(layout);
    if (!layout.menus.empty()) {
        buildMenus(layout.menus);
        // The layout's client size leaves out the menu bar, which would otherwise take its height
        // from the controls. The window's font is already set, so the hint is measured in it.
        size.rheight() += menuBar()->sizeHint().height();
    }
    resize(size);

    // The layout must have a list control; buildControls gives it the QStringListModel found here.
    m_rows = qobject_cast<QStringListModel *>(controls.get<QListView>(ControlRole::List)->model());
    m_answerButtons = controls.answers;
    new KeyRoles(this, layout, controls, events);
    describeForScreenReaders(this, layout, controls);
}

void QuestionWindow::buildMenus(const std::vector<design::Menu> &menus)
{
    for (const design::Menu &design : menus) {
        QMenu *menu = menuBar()->addMenu(QString::fromLatin1(design.text));
        menu->setObjectName(QString::fromLatin1(design.name));
        for (const design::MenuItem &item : design.items) {
            QAction *action = menu->addAction(QString::fromLatin1(item.text));
            action->setObjectName(QString::fromLatin1(item.name));
            if (item.deleteKey)
                action->setShortcut(QKeySequence(Qt::Key_Delete));
            connect(action, &QAction::triggered, this, [this, role = item.role] {
                reportingFailure(m_events, [&] { m_events.menuUsed(role); });
            });
        }
    }
}

void QuestionWindow::mirror(const design::Mirror &change)
{
    // Emptying comes before appending: with three rows shown, a change with emptyList and two
    // texts leaves two rows.
    if (change.emptyList)
        m_rows->setStringList({});
    for (const std::string &text : change.append) {
        const int row = m_rows->rowCount();
        m_rows->insertRows(row, 1);
        m_rows->setData(m_rows->index(row), qText(text));
    }
    // Buttons and flags pair up by index, so answerEnabled needs an entry for each answer button,
    // even when no row changes.
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i)
        m_answerButtons[i]->setEnabled(change.answerEnabled[i]);
}

void QuestionWindow::closeEvent(QCloseEvent *event)
{
    // The shell decides what closing means; it hides and disposes of the window itself.
    event->ignore();
    reportingFailure(m_events, [this] { m_events.closeRequested(); });
}

} // namespace trivell::qt
