#include "ui/qt/QuestionWindow.h"

#include "ui/design/Layouts.h"
#include "ui/design/Mirror.h"
#include "ui/qt/WidgetBuilder.h"

#include <QCloseEvent>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QStringListModel>

namespace trivell::ui {

QuestionWindow::QuestionWindow(const QuestionDefinition &question,
                               OrderingQuestion::MessageSink showMessage, const ControlUsed &used,
                               MenuUsed menuUsed, QWidget *parent)
    : QMainWindow(parent), m_attempt(question), m_showMessage(std::move(showMessage)),
      m_menuUsed(std::move(menuUsed))
{
    using design::ControlRole;
    const design::WindowLayout layout = design::questionLayout(question);
    setObjectName(qText(layout.name));
    setFont(makeFont(layout.font));

    BuiltControls controls;
    setCentralWidget(buildScrollingClient(layout, used, controls));

    QSize size = clientSize(layout);
    if (layout.frame == design::Frame::Sizable) {
        setWindowTitle(qText(layout.caption));
        buildMenu(layout.menu);
        size.rheight() += menuBar()->sizeHint().height();
    } else {
        setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    }
    resize(size);

    m_list = controls.get<QListView>(ControlRole::List);
    m_rows = qobject_cast<QStringListModel *>(m_list->model());
    m_answerButtons = controls.answers;
    controls.get<QPushButton>(ControlRole::Grade)->setFocus();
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

void QuestionWindow::buildMenu(const std::vector<design::MenuItem> &items)
{
    // The items come menu by menu; a new menu starts where the menu's name changes.
    QMenu *menu = nullptr;
    for (const design::MenuItem &item : items) {
        if (!menu || menu->objectName() != QLatin1String(item.menuName)) {
            menu = menuBar()->addMenu(QString::fromLatin1(item.menu));
            menu->setObjectName(QString::fromLatin1(item.menuName));
        }
        QAction *action = menu->addAction(QString::fromLatin1(item.text));
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.deleteKey)
            action->setShortcut(QKeySequence(Qt::Key_Delete));
        connect(action, &QAction::triggered, this,
                [this, role = item.role] { m_menuUsed(this, role); });
    }
}

void QuestionWindow::mirrorAttempt()
{
    const design::Mirror change = design::mirror(m_attempt, std::size_t(m_rows->rowCount()));
    if (change.emptyList)
        m_rows->setStringList({});
    for (const std::string &text : change.append) {
        const int row = m_rows->rowCount();
        m_rows->insertRows(row, 1);
        m_rows->setData(m_rows->index(row), qText(text));
    }
    for (std::size_t i = 0; i < m_answerButtons.size(); ++i)
        m_answerButtons[i]->setEnabled(change.answerEnabled[i]);
}

void QuestionWindow::closeEvent(QCloseEvent *event)
{
    // The shell decides what closing means; it hides and disposes of the window itself.
    event->ignore();
    emit closeRequested();
}

} // namespace trivell::ui
