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
        screen = open(new frmAbout(&host));
        screen->move(ui::px(2265), ui::px(1680));
    }
    QString text(const char* name) { return screen->findChild<QLabel*>(name)->text(); }

    frmAbout* screen;
};

TEST_F(AboutBox, IsTheSmallBoxPlacedBesideTheHomeCorner) {
    EXPECT_EQ(screen->placement(), Placement::AboutBox);
    EXPECT_EQ(screen->size(), QSize(ui::px(4860), ui::px(2640)));
    test::expectPlaces(screen, {{"picIcon", 120, 120, 480, 480},
                                {"lblTitle", 1080, 0, 3600, 840},
                                {"lblVersion", 1920, 960, 1680, 345},
                                {"lblDescription", 1080, 1440, 3360, 450},
                                {"cmdOK", 3270, 2145, 1470, 345}});
    EXPECT_EQ(screen->findChild<QLabel*>("picIcon")->pixmap().deviceIndependentSize(), QSizeF(32, 32));
}

TEST_F(AboutBox, ShowsNameVersionAndCompany) {
    EXPECT_EQ(text("lblTitle"), "Quintabble");
    EXPECT_EQ(text("lblVersion"), QString("Version %1.%2.%3")
                                      .arg(QUINTABBLE_VERSION_MAJOR)
                                      .arg(QUINTABBLE_VERSION_MINOR)
                                      .arg(QUINTABBLE_VERSION_REVISION));
    EXPECT_EQ(text("lblDescription"), "from Kelvoran Software");
    const QLabel* title = screen->findChild<QLabel*>("lblTitle");
    EXPECT_EQ(title->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(title->font().pointSizeF(), 36);
    EXPECT_TRUE(title->font().bold() && title->font().italic());
    // Every text fits its label.
    for (const char* name : {"lblTitle", "lblVersion", "lblDescription"}) {
        const QLabel* label = screen->findChild<QLabel*>(name);
        EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << name;
    }
}

TEST_F(AboutBox, IsLightCyanWithATealBorderAndAnEtchedSeparator) {
    const QImage image = screen->grab().toImage();
    const QColor cyan(192, 255, 255), teal(0, 192, 192);
    EXPECT_EQ(image.pixelColor(ui::px(4000), ui::px(600)), cyan);
    const int right = image.width() - 1, bottom = image.height() - 1;
    for (QPoint edge : {QPoint(100, 1), QPoint(100, bottom - 1), QPoint(1, 100), QPoint(right - 1, 100), QPoint(0, 0),
                        QPoint(right, bottom)})
        EXPECT_EQ(image.pixelColor(edge), teal) << edge.x() << "," << edge.y();
    // Two pixels of grey directly over two of white.
    const QColor separator[] = {cyan, QColor(128, 128, 128), QColor(128, 128, 128), Qt::white, Qt::white, cyan};
    for (int i = 0; i < 6; ++i) {
        const int y = ui::px(1935) - 2 + i;
        EXPECT_EQ(image.pixelColor(ui::px(120), y), separator[i]) << y;
        EXPECT_EQ(image.pixelColor(ui::px(4740) - 1, y), separator[i]) << y;
    }
    EXPECT_EQ(image.pixelColor(ui::px(120) - 1, ui::px(1935)), cyan);
    EXPECT_EQ(image.pixelColor(ui::px(4740), ui::px(1935)), cyan);
}

TEST_F(AboutBox, OkEnterAndEscapeClose) {
    EXPECT_EQ(screen->focusWidget(), screen->findChild<QPushButton*>("cmdOK"));
    QTest::mouseClick(screen->findChild<QPushButton*>("cmdOK"), Qt::LeftButton);
    EXPECT_TRUE(closedOnce(screen, *closing));
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        auto* box = open(new frmAbout(&host));
        QTest::keyClick(box->focusWidget(), key);
        EXPECT_TRUE(closedOnce(box, *closing)) << key;
    }
}

} // namespace
} // namespace quintabble
