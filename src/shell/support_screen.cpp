#include "shell/support_screen.h"

#include "platform/platform.h"
#include "platform/ui_units.h"
#include "shell/product.h"
#include "shell/screen_keys.h"

#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

namespace quintabble {

using ui::rectTw;

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    m_pressed = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) emit clicked();
}

QString frmSupport::supportEmail() { return QStringLiteral(QUINTABBLE_SUPPORT_EMAIL); }
QString frmSupport::webSite() { return QStringLiteral(QUINTABBLE_WEB_SITE); }

frmSupport::frmSupport(QWidget* parent, DesktopLauncher& launcher) : ChildScreen(parent), m_launcher(launcher) {
    setObjectName("frmSupport");
    setAccessibleName(QStringLiteral("Support"));

    // Every text is centred in one band, 6750 twips wide from the left 1365.
    const auto band = [](int top, int height) { return rectTw(1365, top, 6750, height); };
    const QColor red(255, 0, 0);
    const QFont text = ui::serif(18, ui::Bold);

    ui::makeLabel(this, QStringLiteral("Support"), band(120, 735), ui::serif(27.75, ui::Bold), QColor(0, 192, 0),
                  Qt::AlignCenter)
        ->setObjectName("lblHeading");
    ui::makeLabel(this, QStringLiteral("For All Support Questions"), band(1200, 495), text, red, Qt::AlignCenter)
        ->setObjectName("lblQuestions");
    ui::makeLabel(this, QStringLiteral("Email Us at"), band(1800, 495), text, red, Qt::AlignCenter)
        ->setObjectName("lblEmailUs");
    ui::makeLabel(this, QStringLiteral("Or Visit Our Web Site at"), band(3120, 495), text, red, Qt::AlignCenter)
        ->setObjectName("lblVisit");

    const auto makeLink = [&](const QString& address, int top, const char* name) {
        auto* link = new LinkLabel(address, this);
        link->setObjectName(QString::fromLatin1(name));
        link->setGeometry(band(top, 495));
        link->setFont(ui::serif(18, ui::Bold | ui::Underline));
        link->setAlignment(Qt::AlignCenter);
        link->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        link->setFocusPolicy(Qt::NoFocus);
        return link;
    };
    lblEmail = makeLink(supportEmail(), 2400, "lblEmail");
    lblWebSite = makeLink(webSite(), 3720, "lblWebSite");
    connect(lblEmail, &LinkLabel::clicked, this, [this] {
        launch(QStringLiteral("mailto:") + supportEmail(),
               QStringLiteral("The desktop could not open a new e-mail message."), supportEmail());
    });
    connect(lblWebSite, &LinkLabel::clicked, this, [this] {
        launch(webSite(), QStringLiteral("The desktop could not open the web site in a browser."), webSite());
    });

    cmdOK = new QPushButton(QStringLiteral("Return"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3960, 4680, 1500, 450));
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmSupport::opened() { cmdOK->setFocus(); }

void frmSupport::launch(const QString& url, const QString& failure, const QString& address) {
    if (m_launcher.open(url.toStdString())) return;
    // Opened without a nested event loop: a game waiting behind the screens is not held up.
    auto* box = new QMessageBox(QMessageBox::Information, kProductName, failure + QStringLiteral("\n\n") + address,
                                QMessageBox::Ok, this);
    box->setObjectName("launchFailure");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->open();
}

void frmSupport::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmSupport::focusTarget() const { return cmdOK; }

} // namespace quintabble
