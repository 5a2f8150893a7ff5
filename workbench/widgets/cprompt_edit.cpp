/*
 * Keeps the prompt as the edit's real text, so text() returns it too; IsPromptShown tells it from
 * input by comparing the trimmed text with prompt_, ignoring case. Gaining the focus or a mouse
 * press clears a shown prompt, losing the focus may put it back, and applyColour then picks the
 * colour by focus.
 */
#include "workbench/widgets/cprompt_edit.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>

CPromptEdit::CPromptEdit(const QString& prompt, bool restoreOnEmpty, unsigned colourStyle, QWidget* parent)
    : QLineEdit(parent) {
    SetPrompt(prompt, restoreOnEmpty, colourStyle);
    showPrompt();
}

void CPromptEdit::SetPrompt(const QString& prompt, bool restoreOnEmpty, unsigned colourStyle) {
    SetPromptText(prompt);
    restoreOnEmpty_ = restoreOnEmpty;
    SetPromptColorStyle(colourStyle);
}

// The test uses the new prompt, so the old one no longer matches and is replaced, as is other text
// in the field.
void CPromptEdit::SetPromptText(const QString& prompt) {
    prompt_ = prompt;
    if (!IsPromptShown()) showPrompt();
}

bool CPromptEdit::IsPromptShown() const { return GetTrimmedText().compare(prompt_, Qt::CaseInsensitive) == 0; }

void CPromptEdit::SetPromptColorStyle(unsigned style) {
    colourStyle_ = style;
    const QPalette p = QGuiApplication::palette();
    switch (style) {
        case 0: promptColour_ = p.color(QPalette::Active, QPalette::Text); break;
        case 1: promptColour_ = p.color(QPalette::Active, QPalette::Highlight); break;
        case 2: promptColour_ = p.color(QPalette::Disabled, QPalette::Text); break;
        case 3: promptColour_ = p.color(QPalette::Active, QPalette::Link); break;
        // An unknown style keeps the previous colour.
        default: break;
    }
    applyColour();
}

void CPromptEdit::showPrompt() { setText(prompt_); }

// The prompt colour while the edit has no focus; the window-text colour while it has.
void CPromptEdit::applyColour() {
    QPalette p = palette();
    p.setColor(QPalette::Text, hasFocus() ? QGuiApplication::palette().color(QPalette::Text) : promptColour_);
    setPalette(p);
}

void CPromptEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (IsPromptShown()) clear();
    applyColour();
}

void CPromptEdit::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    // A press in a field that already has the focus brings no focusInEvent, so a prompt set
    // meanwhile is cleared here.
    if (IsPromptShown()) clear();
}

void CPromptEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Input equal to the prompt is rewritten in the prompt's own spelling: " name " becomes
    // "Name".
    if (IsPromptShown() || (restoreOnEmpty_ && GetTrimmedText().isEmpty())) showPrompt();
    applyColour();
}

void CPromptEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    // The desktop's colours changed: the prompt takes the new one.
    if (event->type() == QEvent::ApplicationPaletteChange) SetPromptColorStyle(colourStyle_);
}
