#pragma once

#include "ui/design/Layouts.h"
#include "ui/shell/Face.h"

#include <QWidget>

namespace trivell::qt {

// The first page: instructions, the logo that starts the quiz, Exit and a button of no use.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
