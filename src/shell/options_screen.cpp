#include "shell/options_screen.h"

#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/ui_units.h"
#include "shell/screen_keys.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quintabble {

using ui::rectTw;

frmOptions::frmOptions(QWidget* parent, Sound& sound) : ChildScreen(parent), m_sound(sound) {
    setObjectName("frmOptions");
    setAccessibleName(QStringLiteral("Options"));

    QLabel* title = ui::makeLabel(this, QStringLiteral("Options"), rectTw(2520, 480, 4440, 840),
                                  ui::serif(36, ui::Bold | ui::Italic), palette::kRed, Qt::AlignCenter);
    title->setObjectName("lblTitle");

    // The two buttons share this screen as their parent, so exactly one of them is selected. Their
    // texts are separate labels: clicking a text does not select its button.
    const int tops[] = {2280, 3120};
    for (int i = 0; i < 2; ++i) {
        Option1[i] = new QRadioButton(this);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->setGeometry(rectTw(3480, tops[i], 255, 375));
        Option1[i]->setAccessibleName(i == 0 ? QStringLiteral("Sounds Off") : QStringLiteral("Sounds On"));
    }
    const QFont labelFont = ui::serif(18, ui::Bold | ui::Italic);
    const Qt::Alignment kTextAlign = Qt::AlignLeft | Qt::AlignTop;
    ui::makeLabel(this, QStringLiteral("Sounds Off"), rectTw(4200, 2280, 1935, 495), labelFont, Qt::black, kTextAlign)
        ->setObjectName("lblSoundsOff");
    ui::makeLabel(this, QStringLiteral("Sounds On"), rectTw(4200, 3120, 1935, 375), labelFont, palette::kGreen,
                  kTextAlign)
        ->setObjectName("lblSoundsOn");

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3990, 4680, 1500, 345));
    cmdOK->setAutoDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);

    Option1[m_sound.SoundOn ? 1 : 0]->setChecked(true);
    connect(Option1[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_sound.SoundOn = false;
    });
    connect(Option1[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_sound.SoundOn = true;
    });
}

void frmOptions::opened() { cmdOK->setFocus(); }

void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmOptions::focusTarget() const { return cmdOK; }

} // namespace quintabble
