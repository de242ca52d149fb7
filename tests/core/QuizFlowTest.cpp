/*
 * Drives QuizFlow against a shell that only writes down what it is told, then compares those calls
 * with an expected list, so their order is checked as well as their content. A table supplies the
 * command, whether the attempts are solved, and the calls awaited; each row gets a new shell and
 * flow, so nothing carries over from the row before. Two further tests override the shell's
 * attempt lookup to reach states the table cannot: a graded attempt with a later pick, and no open
 * attempt at all.
 */
#include "core/Catalogue.h"
#include "core/OrderingQuestion.h"
#include "core/PickOrder.h"
#include "core/QuizFlow.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace trivell {
namespace {

std::string name(WindowKind kind)
{
    // The enumerator's value is the index, so this list must keep the order of WindowKind, and a
    // value above 8 would read past its end.
    static const char *const names[] = {"Start", "Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "About"};
    return names[static_cast<int>(kind)];
}

// "show Q2", "close Start", ...
std::string call(const char *verb, WindowKind kind)
{
    std::string text = verb;
    text += ' ';
    text += name(kind);
    return text;
}

// The new window is shown before the old one is closed, and comparing vectors makes that order
// part of the test: move(Q2, Q3) gives "show Q3", "close Q2".
std::vector<std::string> move(WindowKind from, WindowKind to)
{
    return {call("show", to), call("close", from)};
}

// Records every call; each question is open with an attempt that is solved or not.
class RecordingShell : public QuizShell {
public:
    explicit RecordingShell(bool solved)
    {
        for (int n = 1; n <= questionCount; ++n) {
            auto attempt = std::make_unique<OrderingQuestion>(question(n));
            if (solved) {
                // The picks are made but not graded here, so a solved attempt reaches the flow as
                // picks alone.
                for (std::size_t choice : solvingPicks(question(n)))
                    attempt->pick(choice);
            }
            m_attempts[n] = std::move(attempt);
        }
    }

    void showWindow(WindowKind kind) override { calls.push_back(call("show", kind)); }
    void closeWindow(WindowKind kind) override { calls.push_back(call("close", kind)); }
    void showMessage(const std::string &text) override { calls.push_back("message " + text); }
    void endProgram() override { calls.push_back("end"); }
    // at() throws for a number without an attempt, so a flow that asks for a question out of range
    // fails the test instead of being handed a null.
    const OrderingQuestion *attempt(int n) const override { return m_attempts.at(n).get(); }

    std::vector<std::string> calls;

private:
    std::map<int, std::unique_ptr<OrderingQuestion>> m_attempts;
};

// An empty expected list is a demand too: the command must then make no shell call.
struct FlowCase {
    std::string what;
    std::function<void(QuizFlow &)> command;
    bool solved;
    std::vector<std::string> expected;
};

std::vector<FlowCase> flowCases()
{
    using C = QuestionCommand;
    // n and c are captured by value because the function returned runs after q has ended;
    // references to them would dangle.
    auto q = [](int n, C c) { return [=](QuizFlow &f) { f.questionCommand(n, c); }; };
    std::vector<FlowCase> cases = {
        {"logo", [](QuizFlow &f) { f.startQuiz(); }, false, {"show Q1", "close Start"}},
        {"start exit", [](QuizFlow &f) { f.endProgram(); }, false, {"end"}},
        {"?????",
         [](QuizFlow &f) { f.unassignedButton(); },
         false,
         {"message Sorry but this button doesn't work. Write to me if you know what I shall put "
          "here!"}},
        {"restart solved", q(7, C::Forward), true, {"show Q1", "close Q7"}},
        {"restart unsolved", q(7, C::Forward), false, {}},
        {"previous on 1", q(1, C::Previous), true, {"message This is the first question"}},
        {"exit on 7", q(7, C::Exit), false, {"end"}},
        {"file exit", q(1, C::FileExit), false, {"end"}},
        {"about", q(1, C::About), false, {"show About"}},
        {"close about", [](QuizFlow &f) { f.closeAbout(); }, false, {"close About"}},
    };
    // Stops at 6 because Forward on question 7 restarts the quiz, which has its own rows above.
    // For k = 2 the solved row expects "show Q3", "close Q2" and the unsolved row expects nothing.
    for (int k = 1; k <= 6; ++k) {
        const WindowKind from = questionWindow(k), to = questionWindow(k + 1);
        cases.push_back({call("next solved", from), q(k, C::Forward), true, move(from, to)});
        cases.push_back({call("next unsolved", from), q(k, C::Forward), false, {}});
        // On questions 1 to 6 Exit shows that question's own message and leaves the program
        // running; on 7 it ends the program.
        cases.push_back(
            {call("exit", from), q(k, C::Exit), false, {"message " + question(k).exitMessage}});
    }
    // Starts at 2 because Previous on question 1 gives a message instead of a move. Both values of
    // solved are run, since going back must not depend on the answer.
    for (int k = 2; k <= 7; ++k) {
        const WindowKind from = questionWindow(k), to = questionWindow(k - 1);
        for (bool solved : {true, false})
            cases.push_back({call("previous", from), q(k, C::Previous), solved, move(from, to)});
    }
    return cases;
}

TEST(QuizFlow, EveryCommandMakesExactlyItsShellCalls)
{
    for (const FlowCase &c : flowCases()) {
        SCOPED_TRACE(c.what);
        RecordingShell shell(c.solved);
        QuizFlow flow(shell);
        c.command(flow);
        EXPECT_EQ(shell.calls, c.expected);
    }
}

TEST(QuizFlow, ExtraRowsAfterASuccessfulGradeStillMoveOn)
{
    struct ExtraRowsShell : RecordingShell {
        ExtraRowsShell() : RecordingShell(false)
        {
            const QuestionDefinition &q3 = question(3);
            extra = std::make_unique<OrderingQuestion>(q3);
            // These five picks are graded before the sixth is made, so question 3 has its grade
            // when pick(0) follows. next(3) must still move on.
            for (std::size_t index : {4u, 1u, 0u, 3u, 2u})
                extra->pick(index);
            extra->grade([](const std::string &) {});
            extra->pick(0);
        }
        const OrderingQuestion *attempt(int n) const override
        {
            return n == 3 ? extra.get() : RecordingShell::attempt(n);
        }
        std::unique_ptr<OrderingQuestion> extra;
    } shell;
    QuizFlow flow(shell);
    flow.next(3);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"show Q4", "close Q3"}));
}

TEST(QuizFlow, NextOnAQuestionThatIsNotOpenDoesNothing)
{
    struct NothingOpen : RecordingShell {
        // The attempts underneath are solved, so the silence expected below can come only from the
        // null that attempt returns, not from an unsolved answer.
        NothingOpen() : RecordingShell(true) {}
        const OrderingQuestion *attempt(int) const override { return nullptr; }
    } shell;
    QuizFlow flow(shell);
    flow.next(2);
    flow.restart();
    EXPECT_TRUE(shell.calls.empty());
}

} // namespace
} // namespace trivell
