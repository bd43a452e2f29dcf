#include "shell/about_box.h"

#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quintabble {

using ui::px;
using ui::rectTw;

namespace {

using palette::kLightCyan;
using palette::kTeal;

// The inside of the box's border: light cyan, with the etched separator and the teal lines.
class AboutClient final : public QWidget {
public:
    explicit AboutClient(QWidget* parent) : QWidget(parent) {
        setObjectName("aboutClient");
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, kLightCyan);
        setPalette(palette);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // An etched separator: grey over white, two pixels each.
        const int left = px(120), right = px(4740);
        painter.fillRect(QRect(left, px(1935) - 1, right - left, 2), palette::kGrey);
        painter.fillRect(QRect(left, px(1965) - 1, right - left, 2), palette::kWhite);
        // The teal lines: three pixels wide, centred on the edges' co-ordinates, each end reaching
        // one pixel further so that the corners close.
        const auto hLine = [&](int y, int x1, int x2) {
            painter.fillRect(QRect(x1 - 1, y - 1, x2 - x1 + 3, 3), kTeal);
        };
        const auto vLine = [&](int x, int y1, int y2) {
            painter.fillRect(QRect(x - 1, y1 - 1, 3, y2 - y1 + 3), kTeal);
        };
        hLine(px(15), 0, px(4800));
        hLine(px(2610), 0, px(4800));
        vLine(px(15), 0, px(2610));
        vLine(px(4830), 0, px(2640));
    }
};

// The colours of a raised dialog frame, as the box always had them: its own, not the desktop's.
const QColor& kFrameLight = palette::kSilver;
const QColor& kFrameHighlight = palette::kWhite;
const QColor& kFrameShadow = palette::kGrey;
const QColor& kFrameDarkShadow = palette::kBlack;
const QColor& kFrameFace = palette::kSilver;

} // namespace

frmAbout::frmAbout(QWidget* parent) : ChildScreen(parent, Placement::AboutBox) {
    setObjectName("frmAbout");
    setAccessibleName(QCoreApplication::translate("frmAbout", "About", "about.a.screen"));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kFrameFace);
    setPalette(palette);
    // The box's inside is 4860 x 2640 twips; its fixed dialog border goes around it.
    auto* client = new AboutClient(this);
    client->setGeometry(kBorder, kBorder, px(4860), px(2640));
    setFixedSize(px(4860) + 2 * kBorder, px(2640) + 2 * kBorder);

    picIcon = new QLabel(client);
    picIcon->setObjectName("picIcon");
    picIcon->setAccessibleName(QCoreApplication::translate("frmAbout", "Quintabble icon", "about.a.icon"));
    picIcon->setGeometry(rectTw(120, 120, 480, 480));
    picIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    lblTitle = ui::makeLabel(client, kProductName, rectTw(1080, 0, 3600, 840), ui::serif(36, ui::Bold | ui::Italic),
                             palette::kRed);
    lblTitle->setObjectName("lblTitle");

    lblVersion = ui::makeLabel(client,
                               QCoreApplication::translate("frmAbout", "Version %1", "about.version")
                                   .arg(QString::fromStdString(versionNumbers())),
                               rectTw(1920, 960, 1680, 345), ui::serif(14.25, ui::Plain));
    lblVersion->setObjectName("lblVersion");

    lblDescription =
        ui::makeLabel(client, QCoreApplication::translate("frmAbout", "from %1", "about.from").arg(kCompanyName),
                      rectTw(1080, 1440, 3360, 450), ui::serif(15.75, ui::Bold));
    lblDescription->setObjectName("lblDescription");

    // The licence, in the free room left of "OK", beneath the separator.
    lblLicence = ui::makeLabel(
        client, QCoreApplication::translate("frmAbout", "Free software: GNU GPL 3 or later", "about.licence"),
        rectTw(120, 2145, 3000, 345), ui::serif(9, ui::Plain));
    lblLicence->setObjectName("lblLicence");

    cmdOK = new QPushButton(QCoreApplication::translate("frmAbout", "OK", "about.ok"), client);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3270, 2145, 1470, 345));
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmAbout::opened() { cmdOK->setFocus(); }

void frmAbout::paintEvent(QPaintEvent*) {
    // A fixed dialog border: a raised edge of two lines (light over dark shadow outside, white
    // over grey inside) and one line of the frame's face.
    QPainter painter(this);
    const QRect outer = rect();
    const auto edge = [&](const QRect& r, const QColor& topLeft, const QColor& bottomRight) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), topLeft);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), topLeft);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), bottomRight);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), bottomRight);
    };
    edge(outer, kFrameLight, kFrameDarkShadow);
    edge(outer.adjusted(1, 1, -1, -1), kFrameHighlight, kFrameShadow);
    edge(outer.adjusted(2, 2, -2, -2), kFrameFace, kFrameFace);
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmAbout::focusTarget() const { return cmdOK; }

} // namespace quintabble
