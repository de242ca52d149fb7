/*
 * Turns a window's design into live Qt widgets on a window the caller supplies. The traits come
 * first, since changing the window flags can recreate the native window. The scrolling client
 * follows and fills `controls`, which the fonts, the keyboard roles and the screen reader
 * descriptions then draw on. Menus are built only for a QMainWindow, and their actions report
 * through `events`, which must outlive the window.
 */
#include "ui/qt/WindowContent.h"

#include "ui/design/Placement.h"
#include "ui/qt/FixedPlace.h"
#include "ui/qt/KeyRoles.h"
#include "ui/qt/ScreenFonts.h"
#include "ui/qt/ScreenReader.h"
#include "ui/qt/ScrollingClient.h"
#include "ui/qt/WindowTraits.h"

#include <QMainWindow>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWidget>

namespace trivell::qt {
namespace {

void buildMenus(QMenuBar *bar, const std::vector<design::Menu> &menus, shell::WindowEvents &events)
{
    for (const design::Menu &design : menus) {
        QMenu *menu = bar->addMenu(QString::fromLatin1(design.text));
        menu->setObjectName(QString::fromLatin1(design.name));
        for (const design::MenuItem &item : design.items) {
            QAction *action = menu->addAction(QString::fromLatin1(item.text));
            action->setObjectName(QString::fromLatin1(item.name));
            if (item.deleteKey)
                action->setShortcut(QKeySequence(Qt::Key_Delete));
            // The role is copied because `item` ends with the loop step, while `events` is held by
            // reference. With `bar` as context, the connection goes when the bar does.
            QObject::connect(action, &QAction::triggered, bar, [&events, role = item.role] {
                reportingFailure(events, [&] { events.menuUsed(role); });
            });
        }
    }
}

} // namespace

BuiltControls buildWindow(QWidget *window, const design::WindowLayout &layout,
                          shell::WindowEvents &events)
{
    window->setObjectName(qText(layout.name));
    new WindowTraits(window, layout, events);
    BuiltControls controls;
    ScrollingClient *client = buildScrollingClient(layout, events, controls);
    auto *main = qobject_cast<QMainWindow *>(window);
    if (main) {
        main->setCentralWidget(client);
    } else {
        auto *frame = new QVBoxLayout(window);
        frame->setContentsMargins(0, 0, 0, 0);
        frame->addWidget(client);
    }
    new ScreenFonts(window, client->client(), layout, controls, events); // the menu bar's too
    QSize size = clientSize(layout);
    if (main && !layout.menus.empty()) {
        buildMenus(main->menuBar(), layout.menus, events);
        // The layout's size leaves out the menu bar, which takes its height from the main window:
        // a 300 high client under a 22 high bar needs 322.
        size.rheight() += main->menuBar()->sizeHint().height();
    }
    window->resize(size);
    if (design::hasFixedPlace(layout))
        new FixedPlace(window, layout, events);
    new KeyRoles(window, layout, controls, events);
    describeForScreenReaders(window, layout, controls);
    return controls;
}

} // namespace trivell::qt
