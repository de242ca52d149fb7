#include "ui/QuestionWindow.h"

#include "ui/Layouts.h"
#include "ui/WidgetBuilder.h"

#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

namespace trivell::ui {

QuestionWindow::QuestionWindow(const QuestionDefinition &question,
                               OrderingQuestion::MessageSink showMessage, QWidget *parent)
    : QMainWindow(parent), m_attempt(question), m_showMessage(std::move(showMessage))
{
    const WindowLayout layout = questionLayout(question);
    setObjectName(QStringLiteral("Quest%1").arg(question.number));
    setFont(makeFont(layout.font));

    ScrollingClient *area = buildScrollingClient(layout);
    QWidget *client = area->client();
    setCentralWidget(area);

    // The first question is a framed window with a menu and a taskbar entry; the others are
    // bare screens with neither.
    QSize size = clientSize(layout);
    if (question.number == 1) {
        setWindowTitle(QStringLiteral("First question"));
        buildMenu();
        size.rheight() += menuBar()->sizeHint().height();
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    resize(size);

    m_list = client->findChild<QListView *>(QStringLiteral("List1"));
    m_rows = qobject_cast<QStringListModel *>(m_list->model());
    for (std::size_t i = 0; i < question.choices.size(); ++i) {
        auto *button = client->findChild<QPushButton *>(
            QString::fromStdString(question.choices[i].controlName));
        connect(button, &QPushButton::clicked, this, [this, i] { emit answerClicked(i); });
        m_answerButtons.push_back(button);
    }

    auto command = [client](const char *name) {
        return client->findChild<QPushButton *>(QString::fromLatin1(name));
    };
    connect(command("Command1"), &QPushButton::clicked, this, &QuestionWindow::gradeClicked);
    connect(command("Command2"), &QPushButton::clicked, this, &QuestionWindow::clearClicked);
    const std::pair<const char *, QuestionCommand> navigation[] = {
        {"Command3", QuestionCommand::Exit},
        {"Command4", QuestionCommand::Forward},
        {"Command5", QuestionCommand::Previous},
    };
    for (const auto &[name, cmd] : navigation)
        connect(command(name), &QPushButton::clicked, this,
                [this, cmd = cmd] { emit navigationRequested(cmd); });

    command("Command1")->setFocus();
}

void QuestionWindow::pick(std::size_t choice)
{
    m_attempt.pick(choice);
    mirrorAttempt();
}

void QuestionWindow::grade()
{
    m_attempt.grade(m_showMessage);
    mirrorAttempt();
}

void QuestionWindow::clear()
{
    m_attempt.clear();
    mirrorAttempt();
}

void QuestionWindow::buildMenu()
{
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnufile"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("mnuexit"));
    connect(exit, &QAction::triggered, this,
            [this] { emit navigationRequested(QuestionCommand::FileExit); });

    QMenu *info = menuBar()->addMenu(QStringLiteral("&Info"));
    info->setObjectName(QStringLiteral("mnuinfo"));
    QAction *about = info->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuabout"));
    about->setShortcut(QKeySequence(Qt::Key_Delete));
    connect(about, &QAction::triggered, this,
            [this] { emit navigationRequested(QuestionCommand::About); });
}

void QuestionWindow::mirrorAttempt()
{
    // Rows are only ever appended or all removed, so the list is emptied only when the attempt
    // has fewer rows than it, and otherwise just gains the new rows.
    const AnswerList &rows = m_attempt.answers();
    if (std::size_t(m_rows->rowCount()) > rows.size())
        m_rows->setStringList({});
    for (int row = m_rows->rowCount(); std::size_t(row) < rows.size(); ++row) {
        m_rows->insertRows(row, 1);
        m_rows->setData(m_rows->index(row), QString::fromStdString(rows[std::size_t(row)]));
    }
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i)
        m_answerButtons[i]->setEnabled(m_attempt.isAvailable(i));
}

void QuestionWindow::closeEvent(QCloseEvent *event)
{
    // The shell decides what closing means; it hides and disposes of the window itself.
    event->ignore();
    emit closeRequested();
}

} // namespace trivell::ui
