#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QDialog>

namespace trivell::qt {

// A dialog of the program (a screen reader hears it as one), built from its design
// (WindowContent.h). Not modal: the questions stay usable while it is open.
class DialogWindow : public QDialog {
    Q_OBJECT
public:
    DialogWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                 QWidget *parent = nullptr);

    // Esc: what the design's cancel button does.
    void reject() override;

private:
    shell::WindowEvents &m_events;
    const design::ControlLayout *m_cancel;
};

} // namespace trivell::qt
