#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace trivell::ui {

// A picture that reports clicks, like a button without a face of its own.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(const QPixmap &picture, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace trivell::ui
