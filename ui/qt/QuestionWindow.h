#pragma once

#include "core/OrderingQuestion.h"
#include "core/QuizFlow.h"
#include "ui/design/Layouts.h"

#include <QMainWindow>

#include <vector>

class QListView;
class QPushButton;
class QStringListModel;

namespace trivell::ui {

// The screen for one question. It reports every click, and the shell, which decides when a
// command may run, answers with pick, grade or clear; the window then mirrors its attempt in
// the list and the answer buttons.
class QuestionWindow : public QMainWindow {
    Q_OBJECT
public:
    QuestionWindow(const QuestionDefinition &question, OrderingQuestion::MessageSink showMessage,
                   QWidget *parent = nullptr);

    const OrderingQuestion &attempt() const { return m_attempt; }
    int number() const { return m_attempt.definition().number; }

    void pick(std::size_t choice);
    void grade();
    void clear();

signals:
    void answerClicked(std::size_t choice);
    void gradeClicked();
    void clearClicked();
    void navigationRequested(trivell::QuestionCommand command);
    void closeRequested(); // through the frame

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu(const std::vector<design::MenuItem> &items);
    void mirrorAttempt();

    OrderingQuestion m_attempt;
    OrderingQuestion::MessageSink m_showMessage;
    QListView *m_list = nullptr;
    QStringListModel *m_rows = nullptr;
    std::vector<QPushButton *> m_answerButtons; // one per choice, in the attempt's order
};

} // namespace trivell::ui
