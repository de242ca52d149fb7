#pragma once

#include "ui/design/Face.h"
#include "ui/design/Layouts.h"

#include <QWidget>

namespace trivell::ui {

// The first page: instructions, the logo that starts the quiz, Exit and a button of no use.
class StartWindow : public QWidget {
    Q_OBJECT
public:
    StartWindow(const design::WindowLayout &layout, design::WindowEvents &events,
                QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void takeMenuBarColours();

    design::WindowEvents &m_events;
};

} // namespace trivell::ui
