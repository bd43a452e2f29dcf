#pragma once
// The viewer of the instructions: the document read with the keyboard (a caret that the arrow keys
// move, as in any text), and read to a screen reader with every die picture of an example roll as
// its face, so "Take this roll:" is followed by "3 3 3 4 6" and not by five nameless pictures. A
// picture stands for one character of the document, and so does its face: every position a
// screen reader asks for is the document's own.

#include <QTextBrowser>

namespace quintabble {

class InstructionsViewer final : public QTextBrowser {
    Q_OBJECT
public:
    explicit InstructionsViewer(QWidget* parent);
};

// The document's text with each die picture as the digit of its face.
QString spokenText(const QTextDocument& document);

} // namespace quintabble
