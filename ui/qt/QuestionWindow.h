#pragma once

#include "ui/design/Layouts.h"
#include "ui/design/Mirror.h"
#include "ui/shell/Face.h"

#include <QMainWindow>

#include <vector>

class QPushButton;
class QStringListModel;

namespace trivell::qt {

// The screen for one question, built from its design. It reports every use of its controls
// and menu; the shell answers with the attempt's changes, which the window mirrors in its list
// and answer buttons.
class QuestionWindow : public QMainWindow {
    Q_OBJECT
public:
    QuestionWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                   QWidget *parent = nullptr);

    void mirror(const design::Mirror &change);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenus(const std::vector<design::Menu> &menus);

    shell::WindowEvents &m_events;
    QStringListModel *m_rows = nullptr;
    std::vector<QPushButton *> m_answerButtons; // one per choice, in the attempt's order
};

} // namespace trivell::qt
