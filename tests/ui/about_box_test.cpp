/*
 * Checks the about box through the ScreenHost fixture, which opens a fresh frmAbout for each test
 * and moves it to a fixed spot. Geometry is written in twips and turned into pixels with ui::px.
 * The checks cover where the box sits, its size and child layout, its texts and title font, the
 * exact pixel colours of its raised border and etched separator, and closing by OK, Return, Enter
 * and Escape. The pixel tests read grabbed images, so they depend on the placement and border
 * width checked first.
 */
#include "screen_test_support.h"

#include "shell/about_box.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace quintabble {
namespace {

class AboutBox : public test::ScreenHost {
protected:
    AboutBox() {
        // The box is parented to the fixture's host and kept in screen, so every test starts from
        // one newly opened box.
        screen = open(new frmAbout(&host));
        screen->move(ui::px(2265), ui::px(1680));
    }
    // Looks the label up among the box's descendants by object name, so a renamed widget breaks
    // every text check that uses it.
    QString text(const char* name) { return screen->findChild<QLabel*>(name)->text(); }

    frmAbout* screen;
};

TEST_F(AboutBox, IsTheSmallBoxPlacedBesideTheHomeCorner) {
    EXPECT_EQ(screen->placement(), Placement::AboutBox);
    // 4860 x 2640 twips inside its fixed dialog border.
    const int border = frmAbout::kBorder;
    EXPECT_EQ(border, 3);
    // The 3-pixel border lies on both sides of each axis, so each dimension is the inner size plus
    // 6.
    EXPECT_EQ(screen->size(), QSize(ui::px(4860) + 2 * border, ui::px(2640) + 2 * border));
    const QWidget* inside = screen->findChild<QLabel*>("lblTitle")->parentWidget();
    EXPECT_EQ(inside->geometry(), QRect(border, border, ui::px(4860), ui::px(2640)));
    // Each entry gives a name, then x, y, width and height in twips, relative to the inner panel.
    test::expectPlaces(screen, {{"picIcon", 120, 120, 480, 480},
                                {"lblTitle", 1080, 0, 3600, 840},
                                {"lblVersion", 1920, 960, 1680, 345},
                                {"lblDescription", 1080, 1440, 3360, 450},
                                {"lblLicence", 120, 2145, 3000, 345},
                                {"cmdOK", 3270, 2145, 1470, 345}});
    // The icon's size is checked in device-independent pixels, so the check holds at any pixel
    // ratio.
    EXPECT_EQ(screen->findChild<QLabel*>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
}

TEST_F(AboutBox, ShowsNameVersionAndCompany) {
    EXPECT_EQ(text("lblTitle"), "Quintabble");
    EXPECT_EQ(text("lblVersion"), QString("Version %1.%2.%3")
                                      .arg(QUINTABBLE_VERSION_MAJOR)
                                      .arg(QUINTABBLE_VERSION_MINOR)
                                      .arg(QUINTABBLE_VERSION_REVISION));
    EXPECT_EQ(text("lblDescription"), "from Kelvoran Software");
    EXPECT_EQ(text("lblLicence"), "Free software: GNU GPL 3 or later");
    const QLabel* title = screen->findChild<QLabel*>("lblTitle");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(title->font().pointSizeF(), 36);
    EXPECT_TRUE(title->font().bold() && title->font().italic());
    // Every text fits its label.
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription", "lblLicence"}) {
        const QLabel* label = screen->findChild<QLabel*>(name);
        // The text's drawn width must not exceed the label's width, so no text is clipped.
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
    }
}

TEST_F(AboutBox, HasAFixedDialogBorder) {
    const QImage image = screen->grab().toImage();
    const int right = image.width() - 1, bottom = image.height() - 1;
    // A raised edge: light over black outside, white over grey inside, then the frame's face.
    const QColor light(192, 192, 192), dark(0, 0, 0), white(255, 255, 255), grey(128, 128, 128);
    // The first three rings from the edge: light then white on top and left, black then grey on
    // bottom and right, then a light ring on every side.
    const struct {
        QPoint at;
        QColor colour;
    } pixels[] = {{{50, 0}, light}, {{0, 50}, light},         {{50, bottom}, dark},      {{right, 50}, dark},
                  {{50, 1}, white}, {{1, 50}, white},         {{50, bottom - 1}, grey},  {{right - 1, 50}, grey},
                  {{50, 2}, light}, {{right - 2, 50}, light}, {{50, bottom - 2}, light}, {{2, 50}, light}};
    for (const auto& pixel : pixels)
        EXPECT_EQ(image.pixelColor(pixel.at), pixel.colour) << pixel.at.x() << "," << pixel.at.y();
    // The teal lines start inside it.
    EXPECT_EQ(image.pixelColor(50, 3), QColor(0, 192, 192));
    EXPECT_EQ(image.pixelColor(right - 3, 50), QColor(0, 192, 192));
}

TEST_F(AboutBox, IsLightCyanWithATealBorderAndAnEtchedSeparator) {
    // The inside of the dialog border.
    QWidget* inside = screen->findChild<QLabel*>("lblTitle")->parentWidget();
    // The grab covers only the inner panel, so (0, 0) here is just inside the border.
    const QImage image = inside->grab().toImage();
    const QColor cyan(192, 255, 255), teal(0, 192, 192);
    EXPECT_EQ(image.pixelColor(ui::px(4000), ui::px(600)), cyan);
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (QPoint edge : {QPoint(100, 1), QPoint(100, bottom - 1), QPoint(1, 100), QPoint(right - 1, 100), QPoint(0, 0),
                        QPoint(right, bottom)})
        EXPECT_EQ(image.pixelColor(edge), teal) << edge.x() << "," << edge.y();
    // Two pixels of grey directly over two of white.
    const QColor separator[] = {cyan, QColor(128, 128, 128), QColor(128, 128, 128), Qt::white, Qt::white, cyan};
    // With y0 = ui::px(1935), rows y0-2 to y0+3 must read cyan, grey, grey, white, white, cyan;
    // the line's ends are checked at px(120) and px(4740)-1.
    for (int i = 0; i < 6; ++i) {
        const int y = ui::px(1935) - 2 + i;
        EXPECT_EQ(image.pixelColor(ui::px(120), y), separator[i]) << y;
        EXPECT_EQ(image.pixelColor(ui::px(4740) - 1, y), separator[i]) << y;
    }
    // The pixels one step past each end stay cyan, so the line stops exactly at its ends.
    EXPECT_EQ(image.pixelColor(ui::px(120) - 1, ui::px(1935)), cyan);
    EXPECT_EQ(image.pixelColor(ui::px(4740), ui::px(1935)), cyan);
}

TEST_F(AboutBox, OkEnterAndEscapeClose) {
    EXPECT_EQ(screen->focusWidget(), screen->findChild<QPushButton*>("cmdOK"));
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));
    // The click closed the first box, so each key gets a newly opened box and is sent to that
    // box's focus widget.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* box = open(new frmAbout(&host));
        QTest::keyClick(box->focusWidget(), key);
        EXPECT_TRUE(closedOnce(box, *closing)) << key;
    }
}

} // namespace
} // namespace quintabble
