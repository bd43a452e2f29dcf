#include "shell/options_screen.h"

#include "platform/palette.h"
#include "platform/sound.h"
#include "platform/ui_units.h"
#include "shell/screen_keys.h"
#include "shell/window_scale.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace quintabble {

using ui::rectTw;

frmOptions::frmOptions(QWidget* parent, Sound& sound, SettingsStore& settings, int runningScale)
    : ChildScreen(parent), m_sound(sound), m_settings(settings), m_runningScale(runningScale) {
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
    buildSizeChoice();
}

void frmOptions::buildSizeChoice() {
    // A row of its own beneath the sound: the caption, then the sizes, in a frame of their own so
    // that they choose among themselves. Clicking a size's text chooses it.
    ui::makeLabel(this, QStringLiteral("Window Size"), rectTw(840, 3840, 2520, 375),
                  ui::serif(14.25, ui::Bold | ui::Italic), Qt::black, Qt::AlignRight | Qt::AlignVCenter)
        ->setObjectName("lblSize");
    auto* frame = new QWidget(this);
    frame->setObjectName("fraSize");
    frame->setAccessibleName(QStringLiteral("Window Size"));
    frame->setGeometry(rectTw(3480, 3840, 5640, 375));
    auto* note = ui::makeLabel(this, QStringLiteral("The new size shows when Quintabble next starts."),
                               rectTw(840, 4260, 7800, 300), ui::serif(11.25, ui::Italic), Qt::black, Qt::AlignCenter);
    note->setObjectName("lblSizeNote");
    const int chosen = savedWindowScale(m_settings);
    for (std::size_t i = 0; i < kWindowScales.size(); ++i) {
        const int percent = kWindowScales[i];
        auto* option = new QRadioButton(QStringLiteral("%1 %").arg(percent), frame);
        option->setObjectName(QStringLiteral("optSize_%1").arg(percent));
        option->setAccessibleName(QStringLiteral("Window size %1 %").arg(percent));
        option->setFont(ui::serif(14.25, ui::Bold));
        option->setGeometry(QRect(QPoint(ui::px(static_cast<int>(i) * 1410), 0), ui::rectTw(0, 0, 1410, 375).size()));
        option->setChecked(percent == chosen);
        connect(option, &QRadioButton::toggled, this, [this, note, percent](bool on) {
            if (!on) return;
            saveWindowScale(m_settings, percent);
            note->setVisible(percent != m_runningScale);
        });
    }
    note->setVisible(chosen != m_runningScale);
    // Tab goes from the sound to the sizes and on to "OK", as they stand on the screen.
    const auto sizes = frame->findChildren<QRadioButton*>();
    QWidget::setTabOrder(Option1[1], sizes.front());
    QWidget::setTabOrder(sizes.back(), cmdOK);
}

void frmOptions::opened() { cmdOK->setFocus(); }

void frmOptions::keyPressEvent(QKeyEvent* event) {
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmOptions::focusTarget() const { return cmdOK; }

} // namespace quintabble
