#include "ui/qt/WindowContent.h"

#include "ui/qt/ScreenFonts.h"
#include "ui/qt/ScrollingClient.h"
#include "ui/qt/WindowTraits.h"

#include <QVBoxLayout>
#include <QWidget>

namespace trivell::qt {

void buildWindowContent(QWidget *window, const design::WindowLayout &layout,
                        shell::WindowEvents &events, BuiltControls &built)
{
    window->setObjectName(qText(layout.name));
    new WindowTraits(window, layout, events);
    auto *frame = new QVBoxLayout(window);
    frame->setContentsMargins(0, 0, 0, 0);
    ScrollingClient *client = buildScrollingClient(layout, events, built);
    frame->addWidget(client);
    new ScreenFonts(window, client->client(), layout, built, events);
}

} // namespace trivell::qt
