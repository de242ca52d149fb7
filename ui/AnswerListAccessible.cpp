/*
 * Presents an answer list to assistive tools as a list with one child for each row. The installed
 * factory makes the list's interface when Qt asks for one, and that interface makes a row's
 * interface when the row is first asked for, then keeps its id. A row holds only its index and
 * reads text, place and selection from the view at each call, so changes to the list need no
 * copying here. An index past the end makes the row invalid until the list grows to it again.
 */
#include "ui/AnswerListAccessible.h"

#include "ui/AnswerListView.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <map>

namespace trivell::ui {
namespace {

// One row; valid while the list has a row at that place.
class RowAccessible : public QAccessibleInterface {
public:
    RowAccessible(AnswerListView *view, int row) : m_view(view), m_row(row) {}

    // The QPointer becomes null when the view is destroyed, so a row that outlives its view
    // reports itself invalid.
    bool isValid() const override { return m_view && m_row < m_view->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return m_view ? m_view->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override
    {
        return m_view ? QAccessible::queryAccessibleInterface(m_view.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name && isValid() ? m_view->row(m_row) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    // In screen coordinates. A row scrolled out of view gives an empty rectangle, which contains
    // no point, so childAt() passes over it.
    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect local = m_view->visualRect(m_row);
        return QRect(m_view->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.selectable = true;
        state.selected = isValid() && m_view->currentRow() == m_row;
        state.invisible = !isValid() || m_view->visualRect(m_row).isEmpty();
        return state;
    }

    int row() const { return m_row; }

private:
    QPointer<AnswerListView> m_view;
    int m_row;
};

class AnswerListAccessible : public QAccessibleWidget {
public:
    explicit AnswerListAccessible(AnswerListView *view) : QAccessibleWidget(view, QAccessible::List)
    {
    }
    // Registered interfaces belong to Qt's accessibility cache, so they are removed through it by
    // id and not deleted directly.
    ~AnswerListAccessible() override
    {
        for (const auto &[row, id] : m_rows)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return view()->count(); }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= view()->count())
            return nullptr;
        // The same index gives the same interface again, even after the list was cleared and
        // refilled, since the row reads its text afresh.
        if (auto it = m_rows.find(index); it != m_rows.end())
            return QAccessible::accessibleInterface(it->second);
        auto *row = new RowAccessible(view(), index);
        // Registering hands the row to Qt's cache; only the id is kept here.
        m_rows[index] = QAccessible::registerAccessibleInterface(row);
        return row;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // The cast gives null for an interface of another kind; that and a row past the end both
        // answer -1.
        auto *row = dynamic_cast<const RowAccessible *>(child);
        return row && row->isValid() ? row->row() : -1;
    }

    QAccessibleInterface *childAt(int x, int y) const override
    {
        for (int index = 0; index < view()->count(); ++index)
            if (QAccessibleInterface *row = child(index); row->rect().contains(x, y))
                return row;
        return nullptr;
    }

private:
    // The cast holds because the constructor takes nothing but an AnswerListView.
    AnswerListView *view() const { return static_cast<AnswerListView *>(widget()); }

    // Row index to registered id; mutable because the const child() fills it on demand.
    mutable std::map<int, QAccessible::Id> m_rows;
};

QAccessibleInterface *answerListFactory(const QString &className, QObject *object)
{
    // Qt may offer the factory the names of base classes too, so the name must match exactly. Null
    // lets Qt go on to its other factories.
    if (className == QLatin1String(AnswerListView::staticMetaObject.className()))
        if (auto *view = qobject_cast<AnswerListView *>(object))
            return new AnswerListAccessible(view);
    return nullptr;
}

} // namespace

void installAnswerListAccessibility()
{
    // Every list's constructor calls this; the static's initialiser runs once, so the factory is
    // installed once.
    static const bool installed = [] {
        QAccessible::installFactory(answerListFactory);
        return true;
    }();
    (void)installed;
}

} // namespace trivell::ui
