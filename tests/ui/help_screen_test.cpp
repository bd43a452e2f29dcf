/*
 * Tests the help screen by opening a frmHelp on the test host and reading its viewer's
 * QTextDocument block by block and fragment by fragment, checking layout, heading styles, body
 * text, the rows of die pictures and what a screen reader gets from the viewer. Each test builds a
 * fresh screen through the fixture, so scrolling, focus and closing never carry from one test to
 * the next. Closing is checked through the host's `closing` counter and `closedOnce`.
 */
#include "screen_test_support.h"

#include "shell/help_screen.h"
#include "shell/instructions_document.h"
#include "shell/instructions_viewer.h"

#include <QAccessible>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

namespace quintabble {
namespace {

// Each test gets its own frmHelp, opened on the host, and the viewer's document, which the tests
// only read.
class HelpScreen : public test::ScreenHost {
protected:
    HelpScreen() {
        screen = open(new frmHelp(&host));
        document = screen->viewer()->document();
    }
    // Found by object name, as a screen reader or test robot would find it, not through an
    // accessor.
    QPushButton* returnButton() { return screen->findChild<QPushButton*>("cmdReturn"); }

    // Every text fragment of the document, with its format.
    std::vector<QTextFragment> fragments() const {
        // A fragment is a run of text with one character format, so each embedded picture comes
        // out as a fragment of its own.
        std::vector<QTextFragment> all;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) all.push_back(it.fragment());
        return all;
    }

    frmHelp* screen;
    QTextDocument* document;
};

TEST_F(HelpScreen, LaysOutTheViewerAndReturn) {
    test::expectPlaces(screen, {{"rtfInstructions", 0, 0, 9495, 5610}, {"cmdReturn", 3990, 5640, 1500, 405}});
    EXPECT_EQ(returnButton()->text(), "Return");
    EXPECT_TRUE(screen->viewer()->isReadOnly());
}

TEST_F(HelpScreen, OpensAtTheStartWithTheFocusOnReturn) {
    EXPECT_EQ(screen->focusWidget(), returnButton());
    const QScrollBar* bar = screen->viewer()->verticalScrollBar();
    // Without a scroll range, the return to the top checked below would hold trivially.
    EXPECT_GT(bar->maximum(), 0) << "the instructions are longer than the screen and scroll";
    EXPECT_EQ(bar->value(), 0);
    // Opened again after being scrolled, it starts at the top once more.
    screen->viewer()->verticalScrollBar()->setValue(bar->maximum());
    // `opened()` must put the scroll bar back to 0 even though the screen was left scrolled to the
    // bottom.
    screen->opened();
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(HelpScreen, EveryHeadingHasItsStyle) {
    const QColor red(255, 0, 0), green(0, 128, 0), plum(153, 51, 102), brown(153, 51, 0);
    const struct {
        const char* text;
        double points;
        QColor color;
        bool centred;
    } headings[] = {
        {"Instructions for Quintabble", 16, red, true},
        {"Object of the Game", 14, green, false},
        {"Game Summary", 14, green, false},
        {"Game Play", 14, green, false},
        {"Scoring", 14, green, false},
        {"Upper Section", 14, plum, true},
        {"Lower Section", 14, plum, true},
        {"Three of a Kind", 12, brown, true},
        {"Four of a Kind", 12, brown, true},
        {"Full House", 12, brown, true},
        {"Low Straight", 12, brown, true},
        {"High Straight", 12, brown, true},
        {"Quintabble", 12, brown, true},
        {"Chance", 12, brown, true},
        {"End of the Game", 14, green, false},
        {"Hint and Game Review", 14, green, false},
        {"Keys", 14, green, false},
    };
    // The headings, in this order, are exactly the blocks set in bold italic underlined.
    std::vector<QTextBlock> found;
    // A block counts as a heading only if its first fragment is underlined. The begin/end check
    // skips empty blocks, whose first fragment would be invalid.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        if (block.begin() != block.end() && block.begin().fragment().charFormat().fontUnderline())
            found.push_back(block);
    // Asserted, not expected, so a wrong count stops here before `headings[i]` is read past its
    // end.
    ASSERT_EQ(found.size(), std::size(headings));
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& expected = headings[i];
        EXPECT_EQ(found[i].text(), expected.text);
        // The mask drops vertical alignment bits, so a block aligned AlignHCenter|AlignVCenter
        // still compares equal to AlignHCenter.
        EXPECT_EQ(found[i].blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                  expected.centred ? Qt::AlignHCenter : Qt::AlignLeft)
            << expected.text;
        // Every fragment is checked, not just the first, so a heading cannot be only partly
        // styled.
        for (auto it = found[i].begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            EXPECT_EQ(format.font().pointSizeF(), expected.points) << expected.text;
            EXPECT_EQ(format.foreground().color(), expected.color) << expected.text;
            EXPECT_TRUE(format.font().bold() && format.font().italic() && format.fontUnderline()) << expected.text;
            EXPECT_TRUE(format.font().families().contains("Times New Roman")) << expected.text;
        }
    }
}

TEST_F(HelpScreen, BodyTextIs12PointBlackWithTheProductNameInBoldItalic) {
    int mentions = 0;
    for (const QTextFragment& fragment : fragments()) {
        const QTextCharFormat format = fragment.charFormat();
        // Pictures and underlined heading text are left out; every other fragment must be 12-point
        // black.
        if (format.isImageFormat() || format.fontUnderline()) continue;
        EXPECT_EQ(format.font().pointSizeF(), 12);
        EXPECT_EQ(format.foreground().color(), QColor(Qt::black));
        const bool boldItalic = format.font().bold() && format.font().italic();
        if (fragment.text().contains("Quintabble")) {
            ++mentions;
            // The name must be a fragment by itself. A fragment like "Quintabble is" would fail
            // here even if bold italic.
            EXPECT_EQ(fragment.text(), "Quintabble") << "only the name is set apart";
            EXPECT_TRUE(boldItalic);
        } else {
            EXPECT_FALSE(format.font().bold() || format.font().italic()) << fragment.text().toStdString();
        }
    }
    EXPECT_GE(mentions, 5);
}

TEST_F(HelpScreen, ExampleRollsAreCentredRowsOfDiePictures) {
    // In the order of the examples: upper section, three and four of a kind, full house, low
    // straight, the two high straights, five of a kind and chance.
    const std::vector<std::vector<int>> rolls = {{3, 3, 3, 4, 6}, {3, 3, 3, 5, 6}, {3, 3, 3, 3, 6},
                                                 {3, 3, 3, 6, 6}, {1, 2, 3, 4, 6}, {1, 2, 3, 4, 5},
                                                 {2, 3, 4, 5, 6}, {3, 3, 3, 3, 3}, {1, 2, 2, 4, 6}};
    std::vector<std::vector<int>> found;
    int pictures = 0;
    // Each block's pictures are turned back into face numbers, in order, by matching the image
    // name against the resource URL of each face 1 to 6.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        std::vector<int> faces;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat()) {
                // Text before the first picture is allowed. After a picture, only tab fragments
                // may come between pictures.
                EXPECT_TRUE(faces.empty() || it.fragment().text() == "\t") << "pictures are separated by tabs";
                continue;
            }
            const QTextImageFormat image = format.toImageFormat();
            for (int face = 1; face <= 6; ++face)
                if (QUrl(image.name()) == dieFaceResource(face)) faces.push_back(face);
            const QVariant resource = document->resource(QTextDocument::ImageResource, QUrl(image.name()));
            EXPECT_FALSE(resource.value<QImage>().isNull()) << image.name().toStdString();
            EXPECT_EQ(image.width(), ui::px(kDieFaceTwips));
            EXPECT_EQ(image.height(), ui::px(kDieFaceTwips));
            ++pictures;
        }
        // Blocks with no pictures are not rolls and are not checked for centring.
        if (faces.empty()) continue;
        EXPECT_EQ(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        found.push_back(faces);
    }
    EXPECT_EQ(found, rolls);
    // Nine rolls of five dice give 45, and every image in the document is counted, so no picture
    // may stand outside a roll.
    EXPECT_EQ(pictures, 45);
}

TEST_F(HelpScreen, TheTwoHighStraightsHaveOrBetweenThem) {
    // The first case-sensitive match is the heading itself, since the headings test found it
    // before the other High Straight text.
    const QTextBlock heading = document->find("High Straight", 0, QTextDocument::FindCaseSensitively).block();
    QStringList after;
    // Up to four blocks after the heading are collected; the third must be the "or" between the
    // two rolls.
    for (QTextBlock block = heading.next(); block.isValid() && after.size() < 4; block = block.next())
        after << block.text();
    ASSERT_EQ(after.size(), 4);
    EXPECT_EQ(after[2], "or");
}

TEST_F(HelpScreen, ReturnClosesTheScreenByClickOrEnter) {
    QTest::mouseClick(returnButton(), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));

    // A second screen, since the first one is closed. Focus starts on Return, so the Return key
    // pressed on the focused widget presses that button.
    auto* again = open(new frmHelp(&host));
    QTest::keyClick(again->focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(closedOnce(again, *closing));
}

TEST_F(HelpScreen, EscapeDoesNothingAndEnterOnlyPressesAFocusedReturn) {
    // Escape on the button, the viewer and the screen, and Return on the viewer, must all leave
    // the screen open and the closing counter at 0.
    QTest::keyClick(returnButton(), Qt::Key_Escape);
    screen->viewer()->setFocus();
    QTest::keyClick(screen->viewer(), Qt::Key_Escape);
    QTest::keyClick(screen->viewer(), Qt::Key_Return);
    QTest::keyClick(screen, Qt::Key_Escape);
    EXPECT_EQ(closing->count(), 0);
    EXPECT_TRUE(screen->isVisible());
}

// A screen reader reads each example roll as its faces, position for position the document's, and
// the reader's caret is the viewer's; the arrow keys move it.
TEST_F(HelpScreen, AScreenReaderReadsTheExampleRollsAsTheirFaces) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(screen->viewer());
    ASSERT_NE(face, nullptr);
    QAccessibleTextInterface* text = face->textInterface();
    ASSERT_NE(text, nullptr);
    const QString all = text->text(0, text->characterCount());
    // Equal lengths mean each picture stands for one character, so offsets in the accessible text
    // are the document's positions.
    EXPECT_EQ(all.size(), document->toPlainText().size());
    // No replacement character means each picture is read as its face digit, as the roll lines
    // below show.
    EXPECT_FALSE(all.contains(QChar::ObjectReplacementCharacter));
    EXPECT_TRUE(all.contains("Take this roll:\n3\t3\t3\t4\t6\n")) << all.toStdString();
    EXPECT_TRUE(all.contains("1\t2\t3\t4\t5\nor\n2\t3\t4\t5\t6"));
    EXPECT_EQ(face->text(QAccessible::Value), all);
    // The roll's own line, where the caret stands in it.
    const int at = static_cast<int>(all.indexOf("3\t3\t3\t4\t6"));
    int start = 0, end = 0;
    // Offset at+2 lies inside the roll. LineBoundary gives the whole line with its newline, and
    // start lands on the line's first character.
    EXPECT_EQ(text->textAtOffset(at + 2, QAccessible::LineBoundary, &start, &end), "3\t3\t3\t4\t6\n");
    EXPECT_EQ(start, at);
    screen->viewer()->setFocus();
    // The caret is set to 0 first, so any position above 0 after Down shows that the key moved it.
    text->setCursorPosition(0);
    QTest::keyClick(screen->viewer(), Qt::Key_Down);
    EXPECT_GT(text->cursorPosition(), 0) << "the arrow keys move the caret";
    // Mentioned for every player: the hint, the review and the keys.
    for (const char* topic : {"Hint", "Game Review", "keys 1 to 5", "arrow keys", "screen reader"})
        EXPECT_TRUE(all.contains(topic)) << topic;
}

} // namespace
} // namespace quintabble
