#pragma once

#include "ui/shell/Face.h"

#include <QAbstractButton>
#include <QPixmap>

namespace trivell::qt {

// A picture that reports clicks, like a button without a face of its own. It takes the focus
// from the Tab key only, and Space clicks it (Enter too: KeyRoles.h).
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    PictureButton(const QPixmap &picture, shell::WindowEvents &events, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
    shell::WindowEvents &m_events;
};

} // namespace trivell::qt
