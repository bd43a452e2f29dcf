/*
 * Writes the rules into a QTextDocument, block by block, through a single cursor held by Writer.
 * writeInstructions first sets the default font and tab stops and registers the six die pictures
 * as image resources. Only then does it append the headings, paragraphs and example rolls in
 * reading order. Each example roll refers to its pictures by the name that dieFaceResource gives,
 * which is also the name that spokenText matches.
 */
#include "shell/instructions_document.h"

#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QCoreApplication>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>

#include <initializer_list>

namespace quintabble {

// A relative URL such as "die-face-3". The face is not checked: any integer makes a name, but
// writeInstructions adds pictures only for faces 1 to 6.
QUrl dieFaceResource(int face) { return QUrl(QStringLiteral("die-face-%1").arg(face)); }

namespace {

using palette::kBrown;
using palette::kPlum;
using palette::kRed;
// A reference to the palette colour, so the section headings follow whatever that colour is.
const QColor& kGreen = palette::kDarkGreen;

// Title is centred red at 16 points; Section is left-aligned green at 14; Part is centred plum at
// 14; Line is centred brown at 12 and sits closer (8 instead of 14) below what precedes it.
enum class Heading { Title, Section, Part, Line };

// The font comes from ui::serif with the given point size and style flags, and the colour is set
// as the foreground.
QTextCharFormat textFormat(double points, int style, const QColor& color) {
    QTextCharFormat format;
    format.setFont(ui::serif(points, style));
    format.setForeground(color);
    return format;
}

// Appends blocks one after another through a single cursor that stays at the end. Every method
// opens its own block through startBlock before inserting text or images, so each call becomes
// exactly one paragraph.
class Writer {
public:
    explicit Writer(QTextDocument& document) : m_cursor(&document) {}

    void heading(const QString& text, Heading kind) {
        // Every kind of heading is bold, italic and underlined; only size, colour, alignment and
        // top margin differ.
        const int style = ui::Bold | ui::Italic | ui::Underline;
        QTextBlockFormat block;
        block.setTopMargin(kind == Heading::Line ? 8 : 14);
        block.setBottomMargin(4);
        switch (kind) {
        case Heading::Title:
            block.setAlignment(Qt::AlignHCenter);
            startBlock(block, textFormat(16, style, kRed));
            break;
        case Heading::Section:
            block.setAlignment(Qt::AlignLeft);
            startBlock(block, textFormat(14, style, kGreen));
            break;
        case Heading::Part:
            block.setAlignment(Qt::AlignHCenter);
            startBlock(block, textFormat(14, style, kPlum));
            break;
        case Heading::Line:
            block.setAlignment(Qt::AlignHCenter);
            startBlock(block, textFormat(12, style, kBrown));
            break;
        }
        // No format is passed here, so the text takes the cursor's character format, the one that
        // startBlock has just set.
        m_cursor.insertText(text);
    }

    // A paragraph of body text; the product name in it is set in bold italic.
    void body(const QString& text) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignLeft);
        block.setBottomMargin(6);
        const QTextCharFormat plain = textFormat(12, ui::Plain, Qt::black);
        const QTextCharFormat name = textFormat(12, ui::Bold | ui::Italic, Qt::black);
        startBlock(block, plain);
        const QString product = QString::fromLatin1(kProductName);
        // Position in text from which the next unwritten piece starts.
        qsizetype from = 0;
        // Each match is written as the plain text before it and then the name in bold italic. For
        // example, a match found at index 14 writes characters 0 to 13 plain, writes the name, and
        // moves from past the name; the search then resumes from there.
        for (qsizetype at = text.indexOf(product); at >= 0; at = text.indexOf(product, from)) {
            m_cursor.insertText(text.mid(from, at - from), plain);
            m_cursor.insertText(product, name);
            from = at + product.size();
        }
        // Writes what follows the last match, or the whole text when the name does not occur.
        m_cursor.insertText(text.mid(from), plain);
    }

    // A centred line of body text between example rolls.
    void centred(const QString& text) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        startBlock(block, textFormat(12, ui::Plain, Qt::black));
        m_cursor.insertText(text);
    }

    // An example roll: a centred row of five die pictures separated by tabs.
    void roll(std::initializer_list<int> faces) {
        QTextBlockFormat block;
        block.setAlignment(Qt::AlignHCenter);
        block.setTopMargin(4);
        block.setBottomMargin(8);
        startBlock(block, textFormat(12, ui::Plain, Qt::black));
        // A tab goes before every die but the first, so five faces give four tabs.
        bool first = true;
        for (int face : faces) {
            if (!first) m_cursor.insertText(QStringLiteral("\t"));
            first = false;
            QTextImageFormat picture;
            // This name must equal the resource URL that writeInstructions registered, or the
            // document cannot find the picture.
            picture.setName(dieFaceResource(face).toString());
            // The size is given in logical pixels; the resource itself was drawn at the device
            // pixel ratio, so on a high-density screen it is scaled down and stays sharp.
            picture.setWidth(ui::px(kDieFaceTwips));
            picture.setHeight(ui::px(kDieFaceTwips));
            m_cursor.insertImage(picture);
        }
    }

private:
    // The first block reuses the empty block that a new document already holds, so the document
    // does not open with a blank paragraph. Every later block is inserted after the current one.
    void startBlock(const QTextBlockFormat& block, const QTextCharFormat& chars) {
        if (m_started)
            m_cursor.insertBlock(block, chars);
        else {
            m_cursor.setBlockFormat(block);
            // The block character format also styles an empty block's line.
            m_cursor.setBlockCharFormat(chars);
            // Sets the cursor's current format, so the next insertText without a format uses it.
            m_cursor.setCharFormat(chars);
        }
        m_started = true;
    }

    QTextCursor m_cursor;
    // False until the first block has been started; it is never reset, so one Writer fills one
    // document.
    bool m_started = false;
};

} // namespace

void writeInstructions(QTextDocument& document, qreal devicePixelRatio) {
    // The default font is 12 point serif, matching the body text, for anything written without a
    // format of its own.
    document.setDefaultFont(ui::serif(12, ui::Plain));
    // Tabs space the dice of an example roll a little apart.
    QTextOption option = document.defaultTextOption();
    // Stops lie one die's width plus 8 pixels apart, so each tab carries the next picture past the
    // previous one with about 8 pixels of space between them.
    option.setTabStopDistance(ui::px(kDieFaceTwips) + 8);
    document.setDefaultTextOption(option);
    // All six faces are registered before any roll is written, under the same URLs that roll()
    // puts into its image formats.
    for (int face = 1; face <= 6; ++face)
        document.addResource(QTextDocument::ImageResource, dieFaceResource(face),
                             dieFaceImage(face, ui::px(kDieFaceTwips), devicePixelRatio));

    // The calls below run in the order the reader sees; each heading or body call starts a new
    // paragraph.
    Writer w(document);
    // Every string is translated in the "Instructions" context; the third argument is the
    // disambiguation that keeps each string's translation apart.
    w.heading(QCoreApplication::translate("Instructions", "Instructions for Quintabble", "instr.title"),
              Heading::Title);

    w.heading(QCoreApplication::translate("Instructions", "Object of the Game", "instr.object.h"), Heading::Section);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "The object of Quintabble is to finish the game with a higher score than the PC. "
                                    "You and the PC play the same thirteen rounds, and whoever has the higher score at "
                                    "the end wins.",
                                    "instr.object.1"));

    w.heading(QCoreApplication::translate("Instructions", "Game Summary", "instr.summary.h"), Heading::Section);
    w.body(QCoreApplication::translate(
        "Instructions",
        "A game of Quintabble lasts 13 rounds. In every round each player takes one turn: "
        "the player rolls five dice up to three times and then scores the roll on one of the "
        "13 lines of the scorecard.",
        "instr.summary.1"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "Each line can be scored only once. As the game goes on you may find that your dice "
        "fit none of your open lines, and then you have to take a zero on one of them. The "
        "game ends when both players have scored all 13 of their lines.",
        "instr.summary.2"));

    w.heading(QCoreApplication::translate("Instructions", "Game Play", "instr.play.h"), Heading::Section);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "Press \"NEW GAME\" to begin. To decide who starts, each player rolls one die, and "
                                    "the player with the higher die goes first.",
                                    "instr.play.1"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "In your turn you may roll the dice up to 3 times. The first roll always rolls all 5 "
        "dice. Press the \"Roll Dice\" button to roll.",
        "instr.play.2"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "Before your second and your third roll you can keep any of the dice: press the "
        "\"HOLD\" button under a die to hold it. The die is marked \"HELD\" and is not "
        "rolled again. Changed your mind? Press the same button, which now reads \"CANCEL\", "
        "and the die will be rolled with the others.",
        "instr.play.3"));
    w.body(
        QCoreApplication::translate("Instructions",
                                    "If you hold all five dice before your third roll, you still press the roll button "
                                    "to go on. After the third roll the dice are final.",
                                    "instr.play.4"));

    w.heading(QCoreApplication::translate("Instructions", "Scoring", "instr.scoring.h"), Heading::Section);
    w.body(QCoreApplication::translate(
        "Instructions",
        "When you have finished rolling, click the small round button beside a line of your "
        "column of the scorecard. The score that your dice make on that line is shown at "
        "once, and you may try other lines to see what they would score. When you have "
        "found the line you want, press \"Confirm Selection\": the score is fixed and that "
        "line is closed for the rest of the game.",
        "instr.scoring.1"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "You may fill the lines in any order. If your dice fit none of your open lines, you "
        "must still choose one, and it scores zero.",
        "instr.scoring.2"));

    // Part headings head the two halves of the scorecard; the Line headings beneath head single
    // lines.
    w.heading(QCoreApplication::translate("Instructions", "Upper Section", "instr.upper.h"), Heading::Part);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "Each line of the upper section, Ones to Sixes, counts only the dice that show its "
                                    "number. Take this roll:",
                                    "instr.upper.1"));
    // The roll must agree with the sentence that follows: three 3s make 9 on Threes, the 4 makes 4
    // on Fours, the 6 makes 6 on Sixes, and there are no 1s, 2s or 5s.
    w.roll({3, 3, 3, 4, 6});
    w.body(QCoreApplication::translate("Instructions",
                                       "It scores 9 on Threes, 0 on Ones, Twos or Fives, 4 on Fours and 6 on Sixes.",
                                       "instr.upper.2"));
    // The bonus rule appears in the text only; this file computes no score.
    w.body(QCoreApplication::translate(
        "Instructions", "If your upper lines add up to 63 points or more, you earn a bonus of 35 points.",
        "instr.upper.3"));

    w.heading(QCoreApplication::translate("Instructions", "Lower Section", "instr.lower.h"), Heading::Part);
    w.body(QCoreApplication::translate(
        "Instructions", "The lower section has seven lines, each with a rule of its own:", "instr.lower.1"));

    w.heading(QCoreApplication::translate("Instructions", "Three of a Kind", "instr.kind3.h"), Heading::Line);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "At least three dice show the same number. The line scores the total of all five "
                                    "dice, so this roll scores 20:",
                                    "instr.kind3.1"));
    // It matches the stated score: 3 + 3 + 3 + 5 + 6 = 20.
    w.roll({3, 3, 3, 5, 6});

    w.heading(QCoreApplication::translate("Instructions", "Four of a Kind", "instr.kind4.h"), Heading::Line);
    w.body(QCoreApplication::translate("Instructions",
                                       "At least four dice show the same number. The line scores the total of all five "
                                       "dice, so this roll scores 18:",
                                       "instr.kind4.1"));
    // It matches the stated score: 3 + 3 + 3 + 3 + 6 = 18.
    w.roll({3, 3, 3, 3, 6});
    w.body(QCoreApplication::translate(
        "Instructions",
        "A roll like this also meets the rule for Three of a Kind, so you may score it there "
        "instead.",
        "instr.kind4.2"));

    w.heading(QCoreApplication::translate("Instructions", "Full House", "instr.full.h"), Heading::Line);
    w.body(QCoreApplication::translate(
        "Instructions", "Three dice of one number and two of another. A Full House always scores 25:", "instr.full.1"));
    // Three 3s and two 6s, the two groups that the rule names.
    w.roll({3, 3, 3, 6, 6});

    w.heading(QCoreApplication::translate("Instructions", "Low Straight", "instr.low.h"), Heading::Line);
    w.body(QCoreApplication::translate("Instructions",
                                       "Any four numbers in a row. A Low Straight always scores 30:", "instr.low.1"));
    // The 6 breaks the run: only 1 to 4 are in a row, so this is a Low Straight but not a High
    // Straight.
    w.roll({1, 2, 3, 4, 6});

    w.heading(QCoreApplication::translate("Instructions", "High Straight", "instr.high.h"), Heading::Line);
    w.body(QCoreApplication::translate("Instructions",
                                       "Five numbers in a row. A High Straight always scores 40:", "instr.high.1"));
    // The two possible High Straights, shown one above the other.
    w.roll({1, 2, 3, 4, 5});
    // The "or" gets a centred paragraph of its own, so it sits on its own line between the two
    // rolls.
    w.centred(QCoreApplication::translate("Instructions", "or", "instr.high.or"));
    w.roll({2, 3, 4, 5, 6});
    w.body(QCoreApplication::translate("Instructions", "A High Straight may also be scored as a Low Straight.",
                                       "instr.high.2"));

    w.heading(QCoreApplication::translate("Instructions", "Quintabble", "instr.quint.h"), Heading::Line);
    w.body(QCoreApplication::translate(
        "Instructions", "All five dice show the same number. A Quintabble always scores 50:", "instr.quint.1"));
    // Five equal faces; any face would show the rule.
    w.roll({3, 3, 3, 3, 3});
    w.body(QCoreApplication::translate(
        "Instructions",
        "Once you have scored 50 on the Quintabble line, every further Quintabble you roll "
        "earns a bonus of 100 points. You then score it on any other open line that it fits, "
        "and it even counts in full as a Low Straight or a High Straight.",
        "instr.quint.2"));

    w.heading(QCoreApplication::translate("Instructions", "Chance", "instr.chance.h"), Heading::Line);
    w.body(QCoreApplication::translate(
        "Instructions",
        "Any roll at all: Chance scores the total of all five dice. It is the one place for a "
        "roll that fits nowhere else. This roll scores 15:",
        "instr.chance.1"));
    // It matches the stated score: 1 + 2 + 2 + 4 + 6 = 15, a roll that fits no other lower line.
    w.roll({1, 2, 2, 4, 6});

    w.heading(QCoreApplication::translate("Instructions", "End of the Game", "instr.end.h"), Heading::Section);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "When both players have scored all 13 lines, the higher score wins and the "
                                    "high-score table is shown. If your score is higher than the lowest score in the "
                                    "table, you are invited to enter your name.",
                                    "instr.end.1"));

    w.heading(QCoreApplication::translate("Instructions", "Hint and Game Review", "instr.coach.h"), Heading::Section);
    w.body(
        QCoreApplication::translate("Instructions",
                                    "In your turn the Game menu's Hint (or the key H) marks the dice worth keeping, or "
                                    "the line worth scoring, and shows beneath the scorecard the best choices with the "
                                    "final total each can be expected to reach. It only advises: nothing is held or "
                                    "chosen for you, and the marks stay until the dice or your holds change.",
                                    "instr.coach.1"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "When a game ends, the Game Review shows each of your turns beside the best play with "
        "the dice you really rolled, what each choice cost in expected points, and a chart of "
        "your expected final total through the game. The Game menu opens it again.",
        "instr.coach.2"));

    w.heading(QCoreApplication::translate("Instructions", "Keys", "instr.keys.h"), Heading::Section);
    // The keys are only described here; this document binds none of them.
    w.body(QCoreApplication::translate(
        "Instructions",
        "The whole game plays from the keyboard. Enter or the space bar presses the button "
        "with the focus: \"Roll Dice\", \"Confirm Selection\", \"NEW GAME\". The keys 1 to 5 "
        "hold a die or let it go. When you choose a line, the arrow keys go from one open "
        "line to the next, showing what each would score, and Enter confirms. H asks for a "
        "hint, Ctrl+N starts a new game, F1 opens these instructions, and F10 (or Alt+G and "
        "Alt+H) opens the menus. Tab goes from control to control; in these instructions the arrow keys "
        "move through the text.",
        "instr.keys.1"));
    w.body(QCoreApplication::translate(
        "Instructions",
        "With a screen reader such as Orca you hear every roll's dice, the game's messages as "
        "they change, the PC's rolls and the dice it keeps, each line's score as you move "
        "over the lines, the hint, and the result. The Options screen sets the game's pace: "
        "normal, fast, or the PC's turn at once.",
        "instr.keys.2"));
}

} // namespace quintabble
