#include "ui/WidgetBuilder.h"

#include "ui/LineControl.h"
#include "ui/PictureButton.h"
#include "ui/ScrollingClient.h"

#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>

namespace trivell::ui {
namespace {

QWidget *createControl(const ControlLayout &control, QWidget *client)
{
    switch (control.kind) {
    case ControlKind::Label: {
        auto *label = new QLabel(control.text, client);
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        if (control.color) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, QColor(*control.color));
            label->setPalette(palette);
        }
        return label;
    }
    case ControlKind::Button: {
        // Enter presses the focused button, as Space does, on every window.
        auto *button = new QPushButton(control.text, client);
        button->setAutoDefault(true);
        return button;
    }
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
        return new PictureButton(QPixmap(control.text), client);
    case ControlKind::Icon: {
        auto *icon = new QLabel(client);
        icon->setPixmap(QPixmap(control.text));
        icon->setAlignment(Qt::AlignCenter);
        icon->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        icon->setLineWidth(2);
        return icon;
    }
    case ControlKind::Line:
        return new LineControl(QColor(control.color.value_or(qRgb(0, 0, 0))), client);
    }
    return nullptr;
}

} // namespace

QFont makeFont(const FontSpec &design)
{
    // The classic dialog face, where it is missing: its successor, then an Arial-metric face.
    static const bool substituted = [] {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Microsoft Sans Serif"),
                                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
        return true;
    }();
    (void)substituted;

    QFont font(QString::fromLatin1(design.family));
    font.setPointSizeF(design.pointSize);
    // Where the named face is missing, the system's nearest sans-serif face stands in.
    font.setStyleHint(QFont::SansSerif);
    return font;
}

QSize clientSize(const WindowLayout &layout)
{
    return QSize(twipsToPixels(layout.clientWidth), twipsToPixels(layout.clientHeight));
}

ScrollingClient *buildScrollingClient(const WindowLayout &layout)
{
    auto *client = new QWidget;
    client->setObjectName(QStringLiteral("client"));
    buildControls(client, layout);
    client->setFixedSize(clientSize(layout));
    return new ScrollingClient(client);
}

void buildControls(QWidget *client, const WindowLayout &layout)
{
    client->setFont(makeFont(layout.font));

    QWidget *previous = nullptr;
    for (const ControlLayout &control : layout.controls) {
        QWidget *widget = createControl(control, client);
        widget->setObjectName(control.name);
        if (control.arrayIndex >= 0)
            widget->setProperty("index", control.arrayIndex);
        widget->setGeometry(toPixels(control.rect));
        widget->setFont(makeFont(control.font));
        if (widget->focusPolicy() & Qt::TabFocus) {
            if (previous)
                QWidget::setTabOrder(previous, widget);
            previous = widget;
        }
    }
}

} // namespace trivell::ui
