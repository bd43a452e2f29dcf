#pragma once
// The instructions: a rich-text document that explains the rules, with its headings in their
// colours and small die pictures for the example rolls. Body text is 12 point black, and every
// mention of the product name in it is set in bold italic.

#include <QString>
#include <QUrl>

class QTextDocument;

namespace quintabble {

// The name under which the picture of die face 1..6 is held in the document.
QUrl dieFaceResource(int face);

// The side of a die picture, 299 twips.
constexpr int kDieFaceTwips = 299;

// Fills an empty document with the instructions; the die pictures are drawn for the given device
// pixel ratio and held in the document as resources.
void writeInstructions(QTextDocument& document, qreal devicePixelRatio);

} // namespace quintabble
