#pragma once

#include "core/OrderingQuestion.h"
#include "core/QuizFlow.h"
#include "ui/design/Layouts.h"
#include "ui/qt/WidgetBuilder.h"

#include <QMainWindow>

#include <vector>

class QListView;
class QPushButton;
class QStringListModel;

namespace trivell::ui {

// The screen for one question. It reports every use of its controls and menu, and the shell,
// which decides when a command may run, answers with pick, grade or clear; the window then
// mirrors its attempt in the list and the answer buttons.
class QuestionWindow : public QMainWindow {
    Q_OBJECT
public:
    using MenuUsed = std::function<void(QWidget *window, design::MenuRole role)>;

    QuestionWindow(const QuestionDefinition &question, OrderingQuestion::MessageSink showMessage,
                   const ControlUsed &used, MenuUsed menuUsed, QWidget *parent = nullptr);

    const OrderingQuestion &attempt() const { return m_attempt; }
    int number() const { return m_attempt.definition().number; }

    void pick(std::size_t choice);
    void grade();
    void clear();

signals:
    void closeRequested(); // through the frame

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu(const std::vector<design::MenuItem> &items);
    void mirrorAttempt();

    OrderingQuestion m_attempt;
    OrderingQuestion::MessageSink m_showMessage;
    MenuUsed m_menuUsed;
    QListView *m_list = nullptr;
    QStringListModel *m_rows = nullptr;
    std::vector<QPushButton *> m_answerButtons; // one per choice, in the attempt's order
};

} // namespace trivell::ui
