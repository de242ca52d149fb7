#pragma once

#include "UiTestSupport.h"
#include "walk/Walk.h"

#include <QAbstractButton>
#include <QPointer>
#include <QSignalSpy>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace trivell::qt::testing {

// Clicks on their way: an access key or an accessibility press clicks its button a moment
// later. A watched click has landed once its button has sent `landed`, or is gone with it. A
// click that may itself raise the box the walk then waits in is watched for its release, which
// comes just before the click's handler runs; any other for its click, since a button that
// loses the focus to a box is released long before its click lands.
class PendingClicks {
public:
    template <class Signal> void watch(QAbstractButton *button, Signal landed)
    {
        if (button && button->isEnabled() && button->isVisible())
            m_clicks.push_back({button, std::make_unique<QSignalSpy>(button, landed)});
    }
    void waitForAll();

private:
    struct Click {
        QPointer<QAbstractButton> button;
        std::unique_ptr<QSignalSpy> landed;
    };
    std::vector<Click> m_clicks;
};

// The walk's and the scenarios' actions on the Qt face, through Qt Test's real input: mouse
// clicks, keys, access keys (which click their button a moment later), accessibility presses
// and closes.
class QtDriver : public walk::Driver {
public:
    QtDriver();

    void restart(const std::vector<WindowKind> &opened) override;
    const shell::AppShell &shell() const override { return m_program->shell; }
    void perform(const walk::Action &action, const std::function<void()> &whileBoxIsUp) override;
    void performLate(const walk::LateCommand &command) override;
    std::optional<walk::Focus> focusIn(WindowKind kind) override;
    // Qt clicks an access key's button a moment after the key: the second of two quick keys
    // reaches the same window.
    bool keysFollowTheFocus() const override { return false; }
    std::vector<walk::Box> boxes() const override { return m_shown; }
    bool becomesActive(WindowKind kind) override;
    std::vector<std::string> rows(WindowKind question) const override;
    bool ended() const override { return m_ended; }
    std::string checkFace() const override;

private:
    QAbstractButton *button(WindowKind kind, design::ControlRole role, std::size_t choice) const;
    void keys(QWidget *window, Qt::Key key, Qt::KeyboardModifiers modifiers,
              std::optional<Qt::Key> then = std::nullopt);
    std::optional<WindowKind> kindOf(const QWidget *window) const;
    // Every open question window's list and answers show its attempt: empty, or what differs.
    std::string checkMirrors() const;
    // The box up now, as the user sees it.
    walk::Box boxShown() const;

    MessageBoxes m_boxes;
    std::unique_ptr<QtProgram> m_program;
    std::vector<walk::Box> m_shown; // since the restart
    bool m_ended = false;
    std::function<void()> m_whileBoxIsUp;
    PendingClicks m_pending;
};

} // namespace trivell::qt::testing
