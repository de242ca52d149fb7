#pragma once

#include "core/OrderingQuestion.h"
#include "core/QuizFlow.h"

#include <QMainWindow>

#include <vector>

class QPushButton;

namespace trivell::ui {

class AnswerListView;

// The screen for one question: turns clicks into calls on its attempt, mirrors the attempt in
// the list and the answer buttons, and reports navigation clicks.
class QuestionWindow : public QMainWindow {
    Q_OBJECT
public:
    QuestionWindow(const QuestionDefinition &question, OrderingQuestion::MessageSink showMessage,
                   QWidget *parent = nullptr);

    const OrderingQuestion &attempt() const { return m_attempt; }
    int number() const { return m_attempt.definition().number; }

signals:
    void navigationRequested(trivell::QuestionCommand command);
    void closeRequested(); // through the frame

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildMenu();
    void mirrorAttempt();

    OrderingQuestion m_attempt;
    OrderingQuestion::MessageSink m_showMessage;
    AnswerListView *m_list = nullptr;
    std::vector<QPushButton *> m_answerButtons; // one per choice, in the attempt's order
};

} // namespace trivell::ui
