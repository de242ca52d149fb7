#include "ui/qt/ScreenReader.h"

#include "ui/design/Speech.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace trivell::qt {
namespace {

// The announcer as a screen reader sees it: a notification named by its text, a child of its
// window that the window does not list (it is never found by walking the window's controls,
// only heard when it shows).
class AccessibleAnnouncer : public QAccessibleObject {
public:
    explicit AccessibleAnnouncer(Announcer *announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<Announcer *>(object())->text() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
};

QAccessibleInterface *announcerFactory(const QString &, QObject *object)
{
    if (auto *announcer = qobject_cast<Announcer *>(object))
        return new AccessibleAnnouncer(announcer);
    return nullptr;
}

} // namespace

void describeForScreenReaders(QWidget *window, const design::WindowLayout &layout,
                              const BuiltControls &controls)
{
    window->setAccessibleName(qText(design::windowName(layout)));
    const std::vector<std::string> opening = design::openingTexts(layout);
    window->setAccessibleDescription(qText(design::passage(opening)));
    for (const design::SpokenControl &spoken : design::spokenControls(layout)) {
        QWidget *widget = controls.byDesign.at(spoken.control);
        if (!spoken.name.empty())
            widget->setAccessibleName(qText(spoken.name));
        if (!spoken.description.empty())
            widget->setAccessibleDescription(qText(spoken.description));
    }
    for (const auto &[control, widget] : controls.byDesign) {
        // A label of the window's description that labels nothing else is the window's.
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->buddy() &&
            std::find(opening.begin(), opening.end(), control->text) != opening.end())
            label->setBuddy(window);
    }
}

Announcer::Announcer(QWidget *window) : QObject(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(&announcerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
}

void Announcer::announce(const QString &text)
{
    m_text = text;
    // The new name first, so that a screen reader that keeps names does not say the old one.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace trivell::qt
