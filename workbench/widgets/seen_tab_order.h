#pragma once

class QWidget;

// Puts the controls of `parent` that Tab reaches (its own children) in the order a reader
// sees them: line by line from the top, left to right on a line. A control whose middle lies
// within the height of a line's first control stands on that line.
void OrderTabsAsSeen(QWidget& parent);
