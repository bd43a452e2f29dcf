#include "shell/about_box.h"

#include "platform/ui_units.h"
#include "shell/logo.h"
#include "shell/product.h"
#include "shell/screen_keys.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace quintabble {

using ui::px;
using ui::rectTw;

namespace {
const QColor kLightCyan(192, 255, 255);
const QColor kTeal(0, 192, 192);
} // namespace

frmAbout::frmAbout(QWidget* parent) : ChildScreen(parent, Placement::AboutBox) {
    setObjectName("frmAbout");
    setAccessibleName(QStringLiteral("About"));
    setFixedSize(px(4860), px(2640));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kLightCyan);
    setPalette(palette);

    picIcon = new QLabel(this);
    picIcon->setObjectName("picIcon");
    picIcon->setAccessibleName(QStringLiteral("Quintabble icon"));
    picIcon->setGeometry(rectTw(120, 120, 480, 480));
    picIcon->setPixmap(programIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    lblTitle = ui::makeLabel(this, kProductName, rectTw(1080, 0, 3600, 840), ui::serif(36, ui::Bold | ui::Italic),
                             QColor(255, 0, 0));
    lblTitle->setObjectName("lblTitle");

    lblVersion = ui::makeLabel(this, QString::fromStdString("Version " + versionNumbers()),
                               rectTw(1920, 960, 1680, 345), ui::serif(14.25, ui::Plain));
    lblVersion->setObjectName("lblVersion");

    lblDescription = ui::makeLabel(this, QStringLiteral("from ") + kCompanyName, rectTw(1080, 1440, 3360, 450),
                                   ui::serif(15.75, ui::Bold));
    lblDescription->setObjectName("lblDescription");

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3270, 2145, 1470, 345));
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmAbout::opened() { cmdOK->setFocus(); }

void frmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // An etched separator: grey over white, two pixels each.
    const int left = px(120), right = px(4740);
    painter.fillRect(QRect(left, px(1935) - 1, right - left, 2), QColor(128, 128, 128));
    painter.fillRect(QRect(left, px(1965) - 1, right - left, 2), Qt::white);
    // The teal border: lines three pixels wide, centred on the edges' co-ordinates, each end
    // reaching one pixel further so that the corners close.
    const auto hLine = [&](int y, int x1, int x2) { painter.fillRect(QRect(x1 - 1, y - 1, x2 - x1 + 3, 3), kTeal); };
    const auto vLine = [&](int x, int y1, int y2) { painter.fillRect(QRect(x - 1, y1 - 1, 3, y2 - y1 + 3), kTeal); };
    hLine(px(15), 0, px(4800));
    hLine(px(2610), 0, px(4800));
    vLine(px(15), 0, px(2610));
    vLine(px(4830), 0, px(2640));
}

void frmAbout::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmAbout::focusTarget() const { return cmdOK; }

} // namespace quintabble
