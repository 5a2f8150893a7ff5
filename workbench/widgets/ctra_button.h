#pragma once

#include <QAbstractButton>
#include <QImage>
#include <array>

// The image key of the device pages: a picture cut from a PNG resource (normal, hover,
// pressed, disabled), drawn with its alpha over the page, and the caption on top, without
// its blanks, and the focus mark while focused by keyboard. The click reaches the page as
// the button's clicked signal.
class CTraButton final : public QAbstractButton {
    Q_OBJECT

public:
    explicit CTraButton(QWidget* parent);

    // Loads the state images from PNG `resourceId`; a resource that is missing or does not
    // decode leaves them as they were.
    void LoadStateImages(int resourceId, int width, int height, const QString& type = QStringLiteral("PNG"));
    // Cursor 140 is the hand; 0 leaves the default and returns 0; 1 when the id is unknown.
    int SetHandCursor(int cursorId, bool repaint);
    void SetStretch(bool stretch) { stretch_ = stretch; }

    const QImage& stateImage(int state) const { return images_[static_cast<std::size_t>(state)]; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<QImage, 4> images_;
    bool stretch_ = true;
};
