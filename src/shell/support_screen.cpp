/*
 * Provides LinkLabel, a label that emits clicked on a left-button press and release inside it, or
 * on plain Space or Enter when it has focus. It draws a focus frame around its text and presents
 * itself to screen readers as a link through a factory installed once. frmSupport lays out centred
 * labels in one band and two LinkLabels for the build's support address and web site. Each link's
 * click goes to launch, which asks the DesktopLauncher and, on failure, opens a message box
 * holding the address. "Return" closes the screen.
 */
#include "shell/support_screen.h"

#include "platform/platform.h"
#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"
#include "shell/product.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace quintabble {

using ui::rectTw;

namespace {

// A link as a screen reader knows links: its name is its address, and its one action follows it.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Link) {
        addControllingSignal(QStringLiteral("clicked()"));
    }
    QString text(QAccessible::Text t) const override {
        // With no accessible name set, the link's name is its visible text, the address itself.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        // A screen reader's press emits the same clicked signal as a mouse or key press, so it
        // gets the same handlers.
        if (action == pressAction()) emit static_cast<LinkLabel*>(widget())->clicked();
    }
};

QAccessibleInterface* linkAccessible(const QString& className, QObject* object) {
    // Matches only LinkLabel by its meta-object class name. Returning nullptr for every other
    // class leaves them to Qt's other factories.
    if (className == QLatin1String("quintabble::LinkLabel") && object->isWidgetType())
        return new LinkAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    // A function-local static, so the factory is installed once, on the first LinkLabel, however
    // many links are made.
    static const bool installed = [] {
        QAccessible::installFactory(linkAccessible);
        return true;
    }();
    Q_UNUSED(installed);
    // Tab reaches the link, but a mouse click does not give it the focus.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    // The keypad flag is masked off, so keypad Enter still counts as plain. A key held with Shift,
    // Ctrl or Alt falls through to QLabel.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        event->accept();
        emit clicked();
        return;
    }
    QLabel::keyPressEvent(event);
}

void LinkLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    // The focus is shown the way the style shows it on buttons, round the text itself.
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    const QRect text = fontMetrics().boundingRect(rect(), static_cast<int>(alignment()), this->text());
    // Hugs the drawn text: for text spanning x 100 to 300, the frame spans 97 to 303 and one pixel
    // more above and below, then is clipped to the label.
    option.rect = text.adjusted(-3, -1, 3, 1).intersected(rect());
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mousePressEvent(event);
    // A press only arms the click; whether it counts is decided on release.
    m_pressed = true;
    event->accept();
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return QLabel::mouseReleaseEvent(event);
    // Counts only if the press began on this label and the release is still inside it, so dragging
    // off before releasing cancels.
    const bool click = m_pressed && rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click) emit clicked();
}

// Both come from build-time definitions, so frmSupport shows whatever the build was configured
// with.
QString frmSupport::supportEmail() { return QStringLiteral(QUINTABBLE_SUPPORT_EMAIL); }
QString frmSupport::webSite() { return QStringLiteral(QUINTABBLE_WEB_SITE); }

frmSupport::frmSupport(QWidget* parent, DesktopLauncher& launcher) : ChildScreen(parent), m_launcher(launcher) {
    setObjectName("frmSupport");
    setAccessibleName(QCoreApplication::translate("frmSupport", "Support", "support.a.screen"));

    // Every text is centred in one band, 6750 twips wide from the left 1365.
    const auto band = [](int top, int height) { return rectTw(1365, top, 6750, height); };
    const QColor& red = palette::kRed;
    const QFont text = ui::serif(18, ui::Bold);

    ui::makeLabel(this, QCoreApplication::translate("frmSupport", "Support", "support.heading"), band(120, 735),
                  ui::serif(27.75, ui::Bold), palette::kGreen, Qt::AlignCenter)
        ->setObjectName("lblHeading");
    ui::makeLabel(this, QCoreApplication::translate("frmSupport", "For All Support Questions", "support.questions"),
                  band(1200, 495), text, red, Qt::AlignCenter)
        ->setObjectName("lblQuestions");
    ui::makeLabel(this, QCoreApplication::translate("frmSupport", "Email Us at", "support.email_us"), band(1800, 495),
                  text, red, Qt::AlignCenter)
        ->setObjectName("lblEmailUs");
    ui::makeLabel(this, QCoreApplication::translate("frmSupport", "Or Visit Our Web Site at", "support.visit"),
                  band(3120, 495), text, red, Qt::AlignCenter)
        ->setObjectName("lblVisit");

    // Gives each link the same band, an underlined blue font, centring and a pointing-hand cursor.
    const auto makeLink = [&](const QString& address, int top, const char* name) {
        auto* link = new LinkLabel(address, this);
        link->setObjectName(QString::fromLatin1(name));
        link->setGeometry(band(top, 495));
        link->setFont(ui::serif(18, ui::Bold | ui::Underline));
        link->setAlignment(Qt::AlignCenter);
        link->setAttribute(Qt::WA_TranslucentBackground);
        QPalette palette = link->palette();
        palette.setColor(QPalette::WindowText, palette::kBlue);
        link->setPalette(palette);
        link->setCursor(Qt::PointingHandCursor);
        return link;
    };
    lblEmail = makeLink(supportEmail(), 2400, "lblEmail");
    lblWebSite = makeLink(webSite(), 3720, "lblWebSite");
    connect(lblEmail, &LinkLabel::clicked, this, [this] {
        // The "mailto:" prefix makes the desktop open a new mail message rather than a page. The
        // failure message shows the bare address.
        launch(QStringLiteral("mailto:") + supportEmail(),
               QCoreApplication::translate("Questions", "The desktop could not open a new e-mail message.",
                                           "support.mail_failed"),
               supportEmail());
    });
    connect(lblWebSite, &LinkLabel::clicked, this, [this] {
        launch(webSite(),
               QCoreApplication::translate("Questions", "The desktop could not open the web site in a browser.",
                                           "support.web_failed"),
               webSite());
    });

    cmdOK = new QPushButton(QCoreApplication::translate("frmSupport", "Return", "support.return"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3960, 4680, 1500, 450));
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmSupport::opened() { cmdOK->setFocus(); }

void frmSupport::launch(const QString& url, const QString& failure, const QString& address) {
    // On success the screen simply stays as it is.
    if (m_launcher.open(url.toStdString())) return;
    // Opened without a nested event loop: a game waiting behind the screens is not held up.
    auto* box = new QMessageBox(QMessageBox::Information, kProductName, failure + QStringLiteral("\n\n") + address,
                                QMessageBox::Ok, this);
    box->setObjectName("launchFailure");
    // Nothing else holds the box's pointer, so it frees itself once dismissed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Selectable text lets the user copy the address shown beneath the failure message.
    box->setTextInteractionFlags(Qt::TextSelectableByMouse);
    box->open();
}

void frmSupport::keyPressEvent(QKeyEvent* event) {
    // Enter and Escape act as "Return"; other keys get the base screen's handling.
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmSupport::focusTarget() const { return cmdOK; }

} // namespace quintabble
