#pragma once

#include <QFrame>
#include <QImage>

// A caption bar: a gradient from black on the left to the button face on the right, a fixed
// title embossed at its right end and its own text at its left. The gradient is cached for
// the control's size and built again for a new size.
class CSAPrefsStatic final : public QFrame {
    Q_OBJECT

public:
    explicit CSAPrefsStatic(QWidget* parent);

    void setConstantText(const QString& text);
    void setText(const QString& text);
    QString text() const { return text_; }
    // Empty: the parent's font.
    void setFontFace(const QString& face) { face_ = face; }

    const QImage& background();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString constantText_;
    QString text_;
    QString face_;
    QImage background_;
};
