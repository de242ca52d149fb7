#pragma once

#include "ui/shell/Face.h"

#include <QMessageBox>
#include <QObject>
#include <QPointer>

namespace trivell::qt {

// The Qt face: windows of Qt Widgets built from the designs, Qt's message box, and Qt's event
// loop, which the shell drives.
class QtFace : public QObject, public shell::Face {
    Q_OBJECT
public:
    explicit QtFace(QObject *parent = nullptr);

    std::unique_ptr<shell::FaceWindow> createWindow(const design::WindowLayout &layout,
                                                    shell::WindowEvents &events) override;
    void presentMessage(shell::FaceWindow *owner, const std::string &text) override;
    void bringMessageToFront() override;
    void callWhenIdle(std::function<void()> task) override;
    void endLoop() override;
    // Qt ends its event loop itself at the end of the session (on Windows, at WM_ENDSESSION),
    // and the shell with it; it has nothing to report.
    void reportProgramEvents(shell::ProgramEvents *) override {}

signals:
    // No window is left: the program is over.
    void ended();

private:
    QPointer<QMessageBox> m_box; // the box that is up
};

} // namespace trivell::qt
