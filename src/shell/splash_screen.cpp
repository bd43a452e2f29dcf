#include "shell/splash_screen.h"

#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"
#include "platform/sound.h"
#include "shell/logo.h"
#include "shell/product.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace quintabble {

using ui::rectTw;

namespace {

// A label that keeps its left edge and grows to the right to fit its text.
QLabel* makeSizingLabel(QWidget* parent, const QString& text, int left, int top, const QFont& font,
                        const QColor& color) {
    QLabel* label = ui::makeLabel(parent, text, rectTw(left, top, 0, 0), font, color);
    label->adjustSize();
    label->move(ui::px(left), ui::px(top));
    return label;
}

} // namespace

frmSplash::frmSplash(QWidget* parent, Sound& sound) : ChildScreen(parent), m_sound(sound) {
    setObjectName("frmSplash");
    setAccessibleName(QStringLiteral("Title"));
    setFont(ui::serif(12, ui::Bold));

    fraMainFrame = new QFrame(this);
    fraMainFrame->setObjectName("fraMainFrame");
    fraMainFrame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    fraMainFrame->setGeometry(rectTw(120, 0, 9225, 4455));

    picLogo = new ui::PictureLabel(fraMainFrame);
    picLogo->setObjectName("picLogo");
    picLogo->setAccessibleName(QStringLiteral("Logo: five dice"));
    picLogo->setGeometry(rectTw(120, 240, 1920, 1920));
    picLogo->setPixmap(logoPixmap(devicePixelRatioF()));

    lblCompanyProduct = makeSizingLabel(fraMainFrame, kCompanyName, 3960, 360, ui::serif(24, ui::Bold), Qt::black);
    lblCompanyProduct->setObjectName("lblCompanyProduct");

    lblWarning = ui::makeLabel(fraMainFrame, QStringLiteral("presents"), rectTw(4920, 1080, 1935, 675),
                               ui::serif(24, ui::Bold | ui::Italic), Qt::black, Qt::AlignCenter);
    lblWarning->setObjectName("lblWarning");

    lblProductName =
        makeSizingLabel(fraMainFrame, kProductName, 2880, 1680, ui::serif(60, ui::Bold | ui::Italic), palette::kRed);
    lblProductName->setObjectName("lblProductName");

    struct ButtonSpec {
        const char* name;
        const char* text;
        int left;
        void (frmSplash::*request)();
    };
    const ButtonSpec buttons[] = {
        {"cmdInstructions", "Instructions", 120, &frmSplash::instructionsRequested},
        {"cmdPlay", "Play Game", 2445, nullptr},
        {"cmdScores", "Scores", 4770, &frmSplash::scoresRequested},
        {"cmdExit", "Exit", 7095, &frmSplash::exitRequested},
    };
    for (const ButtonSpec& spec : buttons) {
        auto* button = new QPushButton(QString::fromLatin1(spec.text), this);
        button->setObjectName(QString::fromLatin1(spec.name));
        button->setGeometry(rectTw(spec.left, 4680, 2250, 1215));
        button->setFont(ui::serif(15.75, ui::Bold));
        // Enter presses the button that has the focus, as the space bar does.
        button->setAutoDefault(true);
        if (spec.request)
            connect(button, &QPushButton::clicked, this, spec.request);
        else
            m_play = button;
    }
    connect(m_play, &QPushButton::clicked, this, [this] {
        closeScreen();
        emit playRequested();
    });
}

void frmSplash::opened() {
    m_sound.PlaySound(sounds::Title);
    m_play->setFocus();
}

QWidget* frmSplash::focusTarget() const { return m_play; }

} // namespace quintabble
