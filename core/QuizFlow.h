#pragma once

#include "core/QuizShell.h"

#include <string_view>

namespace trivell {

// The navigation commands a question window reports, with its question number.
enum class QuestionCommand {
    Exit,     // Command3
    Forward,  // Command4: Next Question, or Restart on the last question
    Previous, // Command5
    FileExit, // mnuexit
    About,    // mnuabout
};

namespace messages {
inline constexpr std::string_view unassignedButton =
    "Sorry but this button doesn't work. Write to me if you know what I shall put here!";
inline constexpr std::string_view firstQuestion = "This is the first question";
} // namespace messages

// Decides what every navigation command does. A move always shows the target window before it
// closes the source, so some window is open at every moment.
class QuizFlow {
public:
    explicit QuizFlow(QuizShell &shell) : m_shell(shell) {}

    void startQuiz();
    void endProgram();
    void unassignedButton();
    void next(int question); // questions 1 to 6
    void restart();          // the last question
    void previous(int question);
    void exitRequest(int question);
    void showAbout();
    void closeAbout();

    // Routes a question window's command to the operation above.
    void questionCommand(int question, QuestionCommand command);

private:
    void moveIfSolved(int from, int to);
    void move(WindowKind from, WindowKind to);

    QuizShell &m_shell;
};

} // namespace trivell
