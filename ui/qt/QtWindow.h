#pragma once

#include "ui/qt/WidgetBuilder.h"
#include "ui/shell/Face.h"

#include <QWidget>

#include <memory>
#include <vector>

class QListView;
class QPushButton;
class QStringListModel;

namespace trivell::qt {

class Announcer;

// One of the program's windows as the shell sees it: the Qt widget, shown, raised and hidden
// the Qt way, mirroring the attempt in its list and answer buttons where it has them.
class QtWindow final : public shell::FaceWindow {
public:
    // `controls`: the widget's, built from `layout`.
    QtWindow(std::unique_ptr<QWidget> widget, const design::WindowLayout &layout,
             const BuiltControls &controls);
    ~QtWindow() override;
    QtWindow(const QtWindow &) = delete;
    QtWindow &operator=(const QtWindow &) = delete;

    QWidget *widget() const { return m_widget.get(); }

    void show() override;
    void bringToFront() override;
    void activate() override;
    void hide() override;
    bool isActive() const override;
    void waitForBox(bool waiting) override;
    void mirror(const design::Mirror &change) override;
    void announce(const std::string &text) override;

private:
    std::unique_ptr<QWidget> m_widget;
    bool m_maximized;
    QListView *m_list = nullptr;                // where it has one
    QStringListModel *m_rows = nullptr;         // the list's
    std::vector<QPushButton *> m_answerButtons; // one per choice, in the attempt's order
    Announcer *m_announcer;                     // the widget's child
    std::unique_ptr<QObject> m_hold;            // keeps input from it while it waits for a box
};

// The widget of a window the shell holds, or null.
QWidget *widgetOf(const shell::FaceWindow *window);

} // namespace trivell::qt
