#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace trivell::ui {

// A picture that reports clicks, like a button without a face of its own. It takes the focus
// from the Tab key only, and Space or Enter click it.
class PictureButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit PictureButton(const QPixmap &picture, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override; // Enter clicks, as Space does

private:
    QPixmap m_picture;
};

} // namespace trivell::ui
