/*
 * Carries out the navigation commands through the shell, holding no state of its own beyond the
 * reference to it. Window commands enter at questionCommand, which routes them by command and, for
 * Forward, by question number. Moving forward or restarting depends on the attempt in the source
 * window, while moving back is free. Question numbers outside the quiz's range do nothing.
 */
#include "core/QuizFlow.h"

#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"

#include <string>

namespace trivell {

void QuizFlow::startQuiz()
{
    move(WindowKind::Start, WindowKind::Question1);
}

void QuizFlow::endProgram()
{
    m_shell.endProgram();
}

void QuizFlow::unassignedButton()
{
    m_shell.showMessage(std::string(messages::unassignedButton));
}

void QuizFlow::next(int question)
{
    // The last question is left out because it has no successor; it goes on through restart.
    if (question >= 1 && question < questionCount)
        moveIfSolved(question, question + 1);
}

void QuizFlow::restart()
{
    moveIfSolved(questionCount, 1);
}

void QuizFlow::previous(int question)
{
    if (question == 1)
        m_shell.showMessage(std::string(messages::firstQuestion));
    else if (question > 1 && question <= questionCount)
        move(questionWindow(question), questionWindow(question - 1));
}

void QuizFlow::exitRequest(int question)
{
    // Exit ends the program on the last question only; on the others it just shows the question's
    // message and the window stays.
    if (question == questionCount)
        m_shell.endProgram();
    else if (question >= 1 && question < questionCount)
        m_shell.showMessage(trivell::question(question).exitMessage);
}

void QuizFlow::showAbout()
{
    m_shell.showWindow(WindowKind::About);
}

void QuizFlow::closeAbout()
{
    m_shell.closeWindow(WindowKind::About);
}

void QuizFlow::questionCommand(int question, QuestionCommand command)
{
    switch (command) {
    case QuestionCommand::Exit:
        exitRequest(question);
        break;
    case QuestionCommand::Forward:
        if (question == questionCount)
            restart();
        else
            next(question);
        break;
    case QuestionCommand::Previous:
        previous(question);
        break;
    case QuestionCommand::FileExit:
        endProgram();
        break;
    case QuestionCommand::About:
        showAbout();
        break;
    }
}

void QuizFlow::moveIfSolved(int from, int to)
{
    // The attempt is null when the source window is not open, and then nothing moves. It is read
    // before the move, which closes that window.
    const OrderingQuestion *attempt = m_shell.attempt(from);
    if (attempt && attempt->isSolved())
        move(questionWindow(from), questionWindow(to));
}

void QuizFlow::move(WindowKind from, WindowKind to)
{
    m_shell.showWindow(to);
    m_shell.closeWindow(from);
}

} // namespace trivell
