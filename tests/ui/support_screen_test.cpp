/*
 * Checks the support screen inside the ScreenHost fixture: six bold, centred labels in one band,
 * the Return button, and two link labels that hand their addresses to a RecordingLauncher. The
 * launcher records every address it is asked to open and can be set to fail, and then the screen
 * must show a message box instead. The fixture's closing spy tells when Return, Enter or Escape
 * has closed the screen.
 */
#include "screen_test_support.h"

#include "platform/platform.h"
#include "shell/support_screen.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace quintabble {
namespace {

class SupportScreen : public test::ScreenHost {
protected:
    SupportScreen() { screen = open(new frmSupport(&host, launcher)); }
    QLabel* label(const char* name) { return screen->findChild<QLabel*>(name); }

    RecordingLauncher launcher;
    frmSupport* screen;
};

// Every label shares left 1365 and width 6750, so centring puts each text on the same middle line.
// The 495-high lines under the heading start 600 apart (1200, 1800, 2400), which leaves 105
// between them.
TEST_F(SupportScreen, CentresItsTextsInOneBand) {
    const struct {
        const char* name;
        QString text;
        int top, height;
        double points;
        QColor color;
    } texts[] = {
        {"lblHeading", "Support", 120, 735, 27.75, QColor(0, 192, 0)},
        {"lblQuestions", "For All Support Questions", 1200, 495, 18, QColor(255, 0, 0)},
        {"lblEmailUs", "Email Us at", 1800, 495, 18, QColor(255, 0, 0)},
        {"lblEmail", QUINTABBLE_SUPPORT_EMAIL, 2400, 495, 18, QColor(0, 0, 255)},
        {"lblVisit", "Or Visit Our Web Site at", 3120, 495, 18, QColor(255, 0, 0)},
        {"lblWebSite", QUINTABBLE_WEB_SITE, 3720, 495, 18, QColor(0, 0, 255)},
    };
    for (const auto& expected : texts) {
        const QLabel* text = label(expected.name);
        ASSERT_NE(text, nullptr) << expected.name;
        EXPECT_EQ(text->text(), expected.text);
        EXPECT_EQ(text->geometry(), ui::rectTw(1365, expected.top, 6750, expected.height)) << expected.name;
        // Only the horizontal bits are compared, so any vertical alignment passes.
        EXPECT_EQ(text->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter) << expected.name;
        EXPECT_EQ(text->font().pointSizeF(), expected.points) << expected.name;
        EXPECT_TRUE(text->font().bold()) << expected.name;
        EXPECT_EQ(text->palette().color(QPalette::WindowText), expected.color) << expected.name;
    }
    EXPECT_TRUE(label("lblEmail")->font().underline());
    EXPECT_TRUE(label("lblWebSite")->font().underline());
    test::expectPlaces(screen, {{"cmdOK", 3960, 4680, 1500, 450}});
}

TEST_F(SupportScreen, ReturnHasTheFocusAndTabReachesTheLinks) {
    QPushButton* ok = screen->findChild<QPushButton*>("cmdOK");
    EXPECT_EQ(ok->text(), "Return");
    EXPECT_EQ(screen->focusWidget(), ok);
    // Besides Return, only the two links may take the focus, so Tab moves among these three alone.
    for (QWidget* child : screen->findChildren<QWidget*>())
        if (child != ok && child != label("lblEmail") && child != label("lblWebSite")) {
            EXPECT_EQ(child->focusPolicy(), Qt::NoFocus) << child->objectName().toStdString();
        }
    // Space or Enter on a link follows it; Enter on "Return" still closes the screen.
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return}) {
        // TabFocusReason gives the label the focus as Tab would, before the key is sent to it.
        label("lblEmail")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(label("lblEmail"), key);
    }
    label("lblWebSite")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(label("lblWebSite"), Qt::Key_Enter);
    const std::string mail = std::string("mailto:") + QUINTABBLE_SUPPORT_EMAIL;
    EXPECT_EQ(launcher.opened, (std::vector<std::string>{mail, mail, QUINTABBLE_WEB_SITE}));
    EXPECT_TRUE(screen->isVisible());

    // Assistive technology sees the web-site label as a link named by its address. Pressing it
    // through the action interface follows it, which makes the fourth address opened.
    QAccessibleInterface* link = QAccessible::queryAccessibleInterface(label("lblWebSite"));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->role(), QAccessible::Link);
    EXPECT_EQ(link->text(QAccessible::Name), QUINTABBLE_WEB_SITE);
    ASSERT_NE(link->actionInterface(), nullptr);
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(launcher.opened.size(), 4u);
}

TEST_F(SupportScreen, LinksHandTheirAddressesToTheDesktopAndTheScreenStays) {
    QTest::mouseClick(label("lblEmail"), Qt::LeftButton);
    QTest::mouseClick(label("lblWebSite"), Qt::LeftButton);
    // The heading is not a link, so clicking it adds nothing to the list.
    QTest::mouseClick(label("lblHeading"), Qt::LeftButton);
    EXPECT_EQ(launcher.opened,
              (std::vector<std::string>{std::string("mailto:") + QUINTABBLE_SUPPORT_EMAIL, QUINTABBLE_WEB_SITE}));
    EXPECT_TRUE(screen->isVisible());
    // A launcher that succeeds brings no message box.
    EXPECT_EQ(screen->findChild<QMessageBox*>(), nullptr);
    // Only the left button follows a link.
    QTest::mouseClick(label("lblEmail"), Qt::RightButton);
    EXPECT_EQ(launcher.opened.size(), 2u);
}

TEST_F(SupportScreen, SaysSoWithTheAddressWhenTheDesktopCannotOpenIt) {
    // Every open now fails, so each click must raise a message box that names the address.
    launcher.succeed = false;
    const struct {
        const char* link;
        QString address;
    } cases[] = {{"lblEmail", QUINTABBLE_SUPPORT_EMAIL}, {"lblWebSite", QUINTABBLE_WEB_SITE}};
    for (const auto& c : cases) {
        QTest::mouseClick(label(c.link), Qt::LeftButton);
        auto* box = screen->findChild<QMessageBox*>();
        ASSERT_NE(box, nullptr) << c.link;
        EXPECT_TRUE(box->isVisible());
        EXPECT_TRUE(box->text().contains(c.address)) << box->text().toStdString();
        EXPECT_TRUE(box->text().contains("could not")) << box->text().toStdString();
        EXPECT_EQ(box->windowTitle(), "Quintabble");
        // Deleting the box ensures the next findChild finds the next link's box and not this one.
        delete box;
    }
    EXPECT_TRUE(screen->isVisible());
}

TEST_F(SupportScreen, ReturnEnterAndEscapeClose) {
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        // Each key gets a fresh screen, and open gives it its own closing spy, since the screen
        // before is hidden.
        auto* support = open(new frmSupport(&host, launcher));
        QTest::keyClick(support->focusWidget(), key);
        EXPECT_TRUE(closedOnce(support, *closing)) << key;
    }
    // Enter on Return closes without following a link, so no address was handed to the launcher.
    EXPECT_TRUE(launcher.opened.empty());
}

} // namespace
} // namespace quintabble
