/*
 * Routes the use of a control or a menu item to the code that carries it out, by its role alone.
 * Picking, grading, clearing and starting the system tool go to the window through WindowActions;
 * navigation, starting, ending and closing go to the QuizFlow. `choice` matters only for Answer.
 */
#include "ui/design/Dispatch.h"

namespace trivell::design {

void dispatch(ControlRole role, std::size_t choice, std::optional<int> question, QuizFlow &flow,
              WindowActions &window)
{
    switch (role) {
    case ControlRole::Answer:
        window.pick(choice);
        break;
    case ControlRole::Grade:
        window.grade();
        break;
    case ControlRole::Clear:
        window.clear();
        break;
    case ControlRole::Exit:
        // value() throws std::bad_optional_access when the window has no question number, so a
        // layout with an Exit, Forward or Previous control must come with one.
        flow.questionCommand(question.value(), QuestionCommand::Exit);
        break;
    case ControlRole::Forward:
        flow.questionCommand(question.value(), QuestionCommand::Forward);
        break;
    case ControlRole::Previous:
        flow.questionCommand(question.value(), QuestionCommand::Previous);
        break;
    case ControlRole::Logo:
        flow.startQuiz();
        break;
    case ControlRole::StartExit:
        flow.endProgram();
        break;
    case ControlRole::Unassigned:
        flow.unassignedButton();
        break;
    case ControlRole::Ok:
        flow.closeAbout();
        break;
    case ControlRole::SysInfo:
        window.startSysInfo();
        break;
    case ControlRole::None:
    case ControlRole::List:
    case ControlRole::Title:
    case ControlRole::Version:
    case ControlRole::AboutIcon:
        break; // they only show
    }
}

void dispatch(MenuRole role, int question, QuizFlow &flow)
{
    // Every role other than FileExit is taken as About, so a new menu role needs its own case
    // here.
    flow.questionCommand(question, role == MenuRole::FileExit ? QuestionCommand::FileExit
                                                              : QuestionCommand::About);
}

} // namespace trivell::design
