#pragma once

#include <QColor>
#include <QLineEdit>

// An edit that shows a prompt in the prompt colour while nothing is entered: focus clears it,
// and leaving the field empty brings it back when the restore flag is set.
class CPromptEdit final : public QLineEdit {
    Q_OBJECT

public:
    // Prompt colour styles: 0 window text, 1 highlight, 2 grey text, 3 hot tracking.
    CPromptEdit(const QString& prompt, bool restoreOnEmpty, unsigned colourStyle, QWidget* parent);

    void SetPrompt(const QString& prompt, bool restoreOnEmpty, unsigned colourStyle);
    void SetPromptText(const QString& prompt);
    QString GetPromptText() const { return prompt_; }
    bool IsPromptShown() const;
    void SetRestoreOnEmpty(bool restore) { restoreOnEmpty_ = restore; }
    bool GetRestoreOnEmpty() const { return restoreOnEmpty_; }
    void SetPromptColorStyle(unsigned style);
    unsigned GetPromptColorStyle() const { return colourStyle_; }
    QString GetTrimmedText() const { return text().trimmed(); }

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showPrompt();
    void applyColour();

    QString prompt_;
    bool restoreOnEmpty_ = false;
    unsigned colourStyle_ = 2;
    QColor promptColour_;
};
