#include "ui/qt/WidgetBuilder.h"

#include "ui/design/Fonts.h"
#include "ui/design/KeyRoles.h"
#include "ui/design/View.h"
#include "ui/qt/ColouredLabel.h"
#include "ui/qt/LineControl.h"
#include "ui/qt/PictureButton.h"
#include "ui/qt/Pictures.h"
#include "ui/qt/ScrollingClient.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringList>
#include <QStringListModel>

namespace trivell::qt {
namespace {

using design::ControlKind;
using design::ControlLayout;
using design::WindowLayout;

QColor qColour(const design::Colour &colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

QWidget *createControl(const ControlLayout &control, shell::WindowEvents &events, QWidget *client)
{
    switch (control.kind) {
    case ControlKind::Label: {
        QLabel *label =
            control.colour ? new ColouredLabel(qText(control.text), *control.colour, events, client)
                           : new QLabel(qText(control.text), client);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case ControlKind::Button:
        return new QPushButton(qText(control.text), client);
    case ControlKind::List: {
        // Rows of one height, laid out in batches: appending a row costs the same however long
        // the list has grown. Selecting a row changes nothing.
        auto *list = new QListView(client);
        list->setModel(new QStringListModel(list));
        list->setUniformItemSizes(true);
        list->setLayoutMode(QListView::Batched);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        return list;
    }
    case ControlKind::Logo:
        return new PictureButton(designPicture(control.picture), events, client);
    case ControlKind::Icon: {
        auto *icon = new QLabel(client);
        icon->setPixmap(designPicture(control.picture));
        icon->setAlignment(Qt::AlignCenter);
        icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        icon->setLineWidth(2);
        return icon;
    }
    case ControlKind::Line:
        return new LineControl(qColour(control.colour.value_or(design::Colour{0, 0, 0})), events,
                               client);
    }
    return nullptr;
}

// A control that shows no text is named by its label: a screen reader hears that the label
// labels it (the label's buddy), and says its text (describeForScreenReaders).
void nameByLabels(QWidget *client, const WindowLayout &layout)
{
    for (const ControlLayout &control : layout.controls) {
        const ControlLayout *label = layout.labelOf(control);
        if (!label)
            continue;
        auto *labelWidget =
            client->findChild<QLabel *>(qText(label->name), Qt::FindDirectChildrenOnly);
        auto *named = client->findChild<QWidget *>(qText(control.name), Qt::FindDirectChildrenOnly);
        labelWidget->setBuddy(named);
    }
}

} // namespace

QString qText(const std::string &text)
{
    return QString::fromStdString(text);
}

QRect toPixels(const design::TwipsRect &r)
{
    using design::twipsToPixels;
    return QRect(twipsToPixels(r.left), twipsToPixels(r.top), twipsToPixels(r.width),
                 twipsToPixels(r.height));
}

int drawingDpi(const QWidget *widget)
{
    // With 96 logical dots per inch on a screen scaled by 1.5, this gives 144.
    return qRound(widget->logicalDpiY() * widget->devicePixelRatioF());
}

QFont makeFont(const design::FontSpec &design, int dpi)
{
    // Where a face of the designs is missing, the faces the design names stand in.
    static const bool substituted = [] {
        for (const design::StandIns &face : design::standInFaces()) {
            QStringList standIns;
            for (const char *standIn : face.standIns)
                standIns << QString::fromLatin1(standIn);
            QFont::insertSubstitutions(QString::fromLatin1(face.face), standIns);
        }
        return true;
    }();
    (void)substituted;

    // The em height the table chooses, in device pixels, as the point size that Qt turns into
    // just as many at this density.
    const design::FontChoice chosen = design::chooseFont(design, dpi);
    QFont font(QString::fromLatin1(chosen.face));
    font.setPointSizeF(chosen.pixelHeight * 72.0 / dpi);
    // Where the named face is missing, the system's nearest sans-serif face stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize clientSize(const WindowLayout &layout)
{
    return QSize(design::twipsToPixels(layout.clientWidth),
                 design::twipsToPixels(layout.clientHeight));
}

ScrollingClient *buildScrollingClient(const WindowLayout &layout, shell::WindowEvents &events,
                                      BuiltControls &built)
{
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    built = buildControls(client, layout, events);
    // As large as what can be seen or used reaches: beyond it there is nothing to scroll to. A
    // label's text is measured in the font the table gives it, before the window applies it.
    const int dpi = drawingDpi(client);
    const design::PixelSize extent =
        design::controlsExtent(layout, design::standardDpi, [&](const ControlLayout &control) {
            const auto *label = qobject_cast<const QLabel *>(built.byDesign.at(&control));
            if (!label || label->text().isEmpty())
                return design::PixelSize{};
            const QRect room(0, 0, label->width(), QWIDGETSIZE_MAX);
            const QSize text =
                QFontMetrics(makeFont(control.font, dpi))
                    .boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, label->text())
                    .size();
            return design::PixelSize{text.width(), text.height()};
        });
    client->setFixedSize(extent.width, extent.height);
    const ControlLayout *first = design::firstText(layout);
    return new ScrollingClient(
        client, first ? qobject_cast<QLabel *>(built.byDesign.at(first)) : nullptr, events);
}

BuiltControls buildControls(QWidget *client, const WindowLayout &layout,
                            shell::WindowEvents &events)
{
    BuiltControls built;

    QWidget *previous = nullptr;
    for (const ControlLayout &control : layout.controls) {
        QWidget *widget = createControl(control, events, client);
        widget->setObjectName(qText(control.name));
        built.byDesign.emplace(&control, widget);
        if (control.role == design::ControlRole::Answer)
            built.answers.push_back(qobject_cast<QPushButton *>(widget));
        else if (control.role != design::ControlRole::None)
            built.byRole.emplace(control.role, widget);
        if (auto *button = qobject_cast<QAbstractButton *>(widget);
            button && control.role != design::ControlRole::None) {
            QObject::connect(button, &QAbstractButton::clicked, button,
                             [&events, role = control.role, choice = control.choice] {
                                 reportingFailure(events,
                                                  [&] { events.controlUsed(role, choice); });
                             });
        }
        if (control.arrayIndex >= 0)
            widget->setProperty("index", control.arrayIndex);
        widget->setGeometry(toPixels(control.rect));
        if (design::pointsWithHand(control.kind))
            widget->setCursor(Qt::PointingHandCursor);
        if (design::takesFocus(control.kind)) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
    nameByLabels(client, layout);
    return built;
}

} // namespace trivell::qt
