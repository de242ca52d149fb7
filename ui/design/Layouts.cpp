#include "ui/Layouts.h"

#include "core/Catalogue.h"
#include "ui/AppIdentity.h"

#include <array>

namespace trivell::ui {
namespace {

// The column of answer buttons on each question: where the first stands, the distance from one
// top to the next, the button height, and buttons with a smaller font than the rest.
struct FontException {
    const char *button;
    FontSpec font;
};

struct AnswerColumn {
    int firstTop;
    int step;
    int height;
    std::vector<FontException> fontExceptions;
};

struct DescriptionColumn {
    int width;
    int height;
    int step;
    FontSpec font;
};

constexpr int answerLeft = 120;
constexpr int answerWidth = 2055;
constexpr int descriptionLeft = 7680;
constexpr int descriptionFirstTop = 1920;

const std::array<AnswerColumn, questionCount> answerColumns = {{
    {1920, 720, 615, {}},
    {1800, 600, 495, {}},
    {1920, 840, 735, {}},
    {1920, 840, 735, {}},
    {1800, 720, 615, {}},
    {1800, 600, 495, {{"Command11", arial975}}},
    {1800, 600, 495, {{"Command8", arial975}, {"Command10", arial825}}},
}};

// Questions without descriptions have no entry.
const std::array<std::optional<DescriptionColumn>, questionCount> descriptionColumns = {{
    std::nullopt,
    DescriptionColumn{2535, 375, 480, arial12},
    DescriptionColumn{2775, 495, 600, arial12},
    DescriptionColumn{2775, 495, 600, arial12},
    DescriptionColumn{2775, 495, 600, arial975},
    std::nullopt,
    std::nullopt,
}};

QString text(const std::string &s)
{
    return QString::fromStdString(s);
}

} // namespace

WindowLayout questionLayout(const QuestionDefinition &question)
{
    const bool last = question.number == questionCount;
    WindowLayout layout{10560, 9075, arial825, {}};
    auto &controls = layout.controls;
    using K = ControlKind;

    // Grade comes first in the tab order, so it has the focus when the window opens.
    controls = {
        {K::Button, "Command1", "&Grade", {120, 6840, 2055, 735}, arial12},
        {K::Button, "Command2", "&Clear", {2760, 6840, 2055, 735}, arial12},
        {K::Button, "Command3", "E&xit", {5400, 6840, 2055, 735}, arial12},
        {K::Button,
         "Command4",
         last ? "&Restart " : "&Next Question",
         {120, 8040, 2055, 735},
         arial12},
        {K::Button, "Command5", "&Previous Question", {5400, 8040, 2055, 735}, arial12},
    };

    const AnswerColumn &answers = answerColumns.at(std::size_t(question.number - 1));
    int top = answers.firstTop;
    for (const Choice &choice : question.choices) {
        FontSpec font = arial12;
        for (const FontException &exception : answers.fontExceptions)
            if (choice.controlName == exception.button)
                font = exception.font;
        controls.push_back({K::Button,
                            text(choice.controlName),
                            text(choice.caption),
                            {answerLeft, top, answerWidth, answers.height},
                            font});
        top += answers.step;
    }

    controls.push_back({K::List, "List1", {}, {2760, 1920, 4695, 3840}, arial12});
    controls.push_back(
        {K::Label, "Label1", text(question.prompt), {120, 120, 10215, 1575}, arial12});

    if (const auto &column = descriptionColumns.at(std::size_t(question.number - 1))) {
        int row = 0;
        for (const std::string &description : question.descriptions) {
            controls.push_back({K::Label,
                                QStringLiteral("Label%1").arg(row + 2),
                                text(description),
                                {descriptionLeft, descriptionFirstTop + row * column->step,
                                 column->width, column->height},
                                column->font});
            ++row;
        }
    }
    return layout;
}

const WindowLayout &startLayout()
{
    using K = ControlKind;
    static const WindowLayout layout{
        10290,
        8370,
        arial825,
        {
            {K::Button, "Command2", "E&xit", {3120, 5760, 1935, 735}, arial12},
            {K::Button, "Command3", "&?????", {5880, 5760, 1935, 735}, arial12},
            {K::Logo, "Image5", ":/trivell/logo.png", {360, 5760, 1890, 720}, arial825},
            {K::Label,
             "Label1",
             "Welcome to the testprogram that will help you pass the certifications exams.",
             {480, 360, 9135, 735},
             arial12},
            {K::Label,
             "Label2",
             "How it works it easy. Simple follow the text in top of each question.",
             {480, 1320, 9135, 735},
             arial12},
            {K::Label,
             "Label3",
             "Then click the \"Grade\" button.",
             {480, 2520, 9135, 735},
             arial12},
            {K::Label,
             "Label4",
             "If succeed. The take \"Next Question\". Else, retake the question.",
             {480, 3600, 9135, 735},
             arial12},
            {K::Label,
             "Label5",
             "Simply click on the Korvex logo and start your training.",
             {480, 4680, 9135, 735},
             arial12},
        },
    };
    return layout;
}

const WindowLayout &aboutLayout()
{
    using K = ControlKind;
    constexpr QRgb black = qRgb(0, 0, 0);
    // Texts the window computes when it is created stay empty here.
    static const WindowLayout layout{
        5730,
        3555,
        arial825,
        {
            {K::Button, "cmdOK", "&I've got it", {4245, 2625, 1260, 345}, msSansSerif825},
            {K::Button, "cmdSysInfo", "&Useless", {4260, 3075, 1245, 345}, msSansSerif825},
            {K::Icon, "picIcon", ":/trivell/about-icon.png", {240, 240, 540, 540}, arial825},
            {K::Label, "lblTitle", {}, {1050, 240, 3885, 480}, arial825, black},
            {K::Label, "lblVersion", {}, {1050, 780, 3885, 225}, arial825},
            {K::Label,
             "lblDescription",
             "Made for " + fromView(identity::maker),
             {1050, 1125, 3885, 1170},
             arial825,
             black},
            // An etched separator: a grey line with a white one just below it.
            {K::Line, "Line1", {}, {90, 2445, 5654 - 90, 15}, arial825, qRgb(128, 128, 128), 1},
            {K::Line, "Line1", {}, {105, 2460, 5654 - 105, 30}, arial825, qRgb(255, 255, 255), 0},
            {K::Label,
             "lblDisclaimer",
             "Programmed by: " + fromView(identity::author),
             {255, 2625, 3870, 225},
             arial825,
             black},
            {K::Label,
             "Label1",
             "E-mail: " + fromView(identity::email),
             {240, 2880, 3870, 225},
             arial825,
             black},
            {K::Label,
             "Label2",
             "Homepage " + fromView(identity::homepage),
             {240, 3120, 3870, 225},
             arial825,
             black},
        },
    };
    return layout;
}

} // namespace trivell::ui
