/*
 * Routes a dialog's Esc to its window's events as a use of the design's cancel button.
 */
#include "ui/qt/DialogWindow.h"

#include "ui/design/KeyRoles.h"
#include "ui/qt/ReportingFailure.h"

namespace trivell::qt {

DialogWindow::DialogWindow(const design::WindowLayout &layout, shell::WindowEvents &events,
                           QWidget *parent)
    : QDialog(parent), m_events(events), m_cancel(design::cancelButton(layout))
{
}

void DialogWindow::reject()
{
    // Esc, whichever control has the focus.
    reportingFailure(m_events, [this] {
        // QDialog::reject() is not called here, so without a cancel button Esc changes nothing.
        if (m_cancel)
            m_events.controlUsed(m_cancel->role, m_cancel->choice);
    });
}

} // namespace trivell::qt
