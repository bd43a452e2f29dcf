/*
 * Builds the Options screen: a title, then three OptionGroup columns for sound, game pace and
 * window size, then "OK". Each group's radio buttons write their choice the moment one is switched
 * on. Sound goes to the shared Sound object. Pace goes to ProgramState and to the settings. Window
 * size goes to the settings only, with a note while the saved size differs from the running one.
 * Each group checks its starting button before connecting its handlers, so opening the screen
 * writes nothing back.
 */
#include "shell/options_screen.h"

#include "platform/platform.h"
#include "platform/qt/palette.h"
#include "platform/qt/screen_keys.h"
#include "platform/qt/ui_units.h"
#include "platform/sound.h"
#include "shell/product.h"
#include "shell/window_scale.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quintabble {

using ui::rectTw;

namespace {
// The settings key under group "Settings" that savedPace reads and the pace handler writes, so
// both sides use the same key.
constexpr const char* kPaceKey = "Pace";
} // namespace

OptionGroup::OptionGroup(QWidget* parent, const QString& heading, int column) : QGroupBox(heading, parent) {
    // Columns step by kWidth + kGap = 3000 twips: column 0 starts at 240, column 1 at 3240 and
    // column 2 at 6240, ending at 9120.
    setGeometry(rectTw(kLeft + column * (kWidth + kGap), kTop, kWidth, kHeight));
    setFont(ui::serif(12, ui::Bold));
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, palette::kPurple);
    setPalette(colours);
    auto* rows = new QVBoxLayout(this);
    rows->setContentsMargins(ui::px(120), ui::px(240), ui::px(60), ui::px(120));
    rows->setSpacing(ui::px(120));
    // The stretch stays last, below every button that add() inserts, so the buttons gather at the
    // top of the box.
    rows->addStretch(1);
}

QRadioButton* OptionGroup::add(const QString& caption, const QColor& color, const QString& objectName) {
    // The buttons of one group share it as their parent, so exactly one of them is selected.
    auto* option = new QRadioButton(caption, this);
    option->setObjectName(objectName);
    option->setFont(ui::serif(18, ui::Bold | ui::Italic));
    QPalette colours = option->palette();
    colours.setColor(QPalette::WindowText, color);
    option->setPalette(colours);
    // Inserting at m_count rather than appending keeps the stretch at the end. The first button
    // goes to index 0 and the second to index 1, leaving the stretch at index 2.
    static_cast<QVBoxLayout*>(layout())->insertWidget(m_count++, option);
    return option;
}

// Reads the kept pace name, using an empty string when none is stored, and leaves its meaning to
// paceNamed.
Pace savedPace(SettingsStore& settings) { return paceNamed(settings.get(kProductName, "Settings", kPaceKey, "")); }

frmOptions::frmOptions(QWidget* parent, Sound& sound, ProgramState& program, SettingsStore& settings, int runningScale)
    : ChildScreen(parent), m_sound(sound), m_program(program), m_settings(settings), m_runningScale(runningScale) {
    setObjectName("frmOptions");
    setAccessibleName(QCoreApplication::translate("frmOptions", "Options", "options.a.screen"));

    QLabel* title = ui::makeLabel(this, QCoreApplication::translate("frmOptions", "Options", "options.title"),
                                  rectTw(2520, 480, 4440, 840), ui::serif(36, ui::Bold | ui::Italic), palette::kRed,
                                  Qt::AlignCenter);
    title->setObjectName("lblTitle");

    // The groups are built in column order 0, 1, 2. The size group also places the note beneath
    // them.
    buildSound();
    buildPace();
    buildSizeChoice();

    cmdOK = new QPushButton(QCoreApplication::translate("frmOptions", "OK", "options.ok"), this);
    cmdOK->setObjectName("cmdOK");
    cmdOK->setGeometry(rectTw(3990, 5400, 1500, 345));
    cmdOK->setAutoDefault(true);
    // "OK" only closes the screen, since every choice has already been applied when it was
    // clicked.
    connect(cmdOK, &QPushButton::clicked, this, &ChildScreen::closeScreen);
}

void frmOptions::buildSound() {
    auto* group = new OptionGroup(this, QCoreApplication::translate("frmOptions", "Sound", "options.sound"), 0);
    group->setObjectName("fraSound");
    Option1[0] = group->add(QCoreApplication::translate("frmOptions", "Sounds Off", "options.sound_off"), Qt::black,
                            QStringLiteral("Option1_0"));
    Option1[1] = group->add(QCoreApplication::translate("frmOptions", "Sounds On", "options.sound_on"), palette::kGreen,
                            QStringLiteral("Option1_1"));
    // Checked before the handlers below are connected, so this initial selection does not write
    // SoundOn back.
    Option1[m_sound.SoundOn ? 1 : 0]->setChecked(true);
    // Switching to one button also emits toggled(false) from the other. Each handler acts only on
    // its own button turning on, so one click writes SoundOn once.
    connect(Option1[0], &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_sound.SoundOn = false;
    });
    connect(Option1[1], &QRadioButton::toggled, this, [this](bool on) {
        if (on) m_sound.SoundOn = true;
    });
}

void frmOptions::buildPace() {
    // The game's pace: kept in the settings, taken up by the game at its next pause.
    auto* group = new OptionGroup(this, QCoreApplication::translate("frmOptions", "Game pace", "options.pace"), 1);
    group->setObjectName("fraPace");
    const struct {
        Pace pace;
        QString caption;
        QString description;
    } paces[] = {
        {Pace::Normal, QCoreApplication::translate("frmOptions", "Normal", "options.pace.normal"),
         QCoreApplication::translate("frmOptions", "every pause and animation as long as the game was made with",
                                     "options.pace.normal_d")},
        {Pace::Fast, QCoreApplication::translate("frmOptions", "Fast", "options.pace.fast"),
         QCoreApplication::translate("frmOptions", "every pause and animation at a quarter", "options.pace.fast_d")},
        {Pace::Instant, QCoreApplication::translate("frmOptions", "Instant PC", "options.pace.instant"),
         QCoreApplication::translate("frmOptions", "the PC's turn shown at once, the rest fast",
                                     "options.pace.instant_d")},
    };
    for (const auto& [pace, caption, description] : paces) {
        // The object name is built from the pace's name, so each button can be found by the pace
        // it sets.
        QRadioButton* option = group->add(caption, Qt::black, QStringLiteral("optPace_%1").arg(paceName(pace).data()));
        option->setAccessibleDescription(description);
        option->setToolTip(
            QCoreApplication::translate("frmOptions", "%1: %2", "options.pace.tooltip").arg(caption, description));
        m_pace[static_cast<std::size_t>(pace)] = option;
    }
    // Checked before the connections below exist, so opening the screen does not rewrite the pace
    // setting.
    m_pace[static_cast<std::size_t>(m_program.pace)]->setChecked(true);
    for (const auto& entry : paces)
        connect(m_pace[static_cast<std::size_t>(entry.pace)], &QRadioButton::toggled, this,
                [this, pace = entry.pace](bool on) {
                    // Ignore the button being switched off; the button switched on does the
                    // writing.
                    if (!on) return;
                    m_program.pace = pace;
                    // Saved as paceName's text, the same form savedPace reads back through
                    // paceNamed.
                    m_settings.set(kProductName, "Settings", kPaceKey, std::string(paceName(pace)));
                });
}

void frmOptions::buildSizeChoice() {
    // The size of the whole window: kept in the settings at once, taken up by the toolkit when the
    // program next starts; until then a note beneath the groups says so.
    auto* group = new OptionGroup(this, QCoreApplication::translate("frmOptions", "Window size", "options.size"), 2);
    group->setObjectName("fraSize");
    auto* note =
        ui::makeLabel(this,
                      QCoreApplication::translate("frmOptions", "The new size shows when Quintabble next starts.",
                                                  "options.size.note"),
                      rectTw(840, 4680, 7800, 300), ui::serif(11.25, ui::Italic), Qt::black, Qt::AlignCenter);
    note->setObjectName("lblSizeNote");
    // If the saved size matches no entry of kWindowScales, no size button starts checked.
    const int chosen = savedWindowScale(m_settings);
    for (const int percent : kWindowScales) {
        QRadioButton* option =
            group->add(QCoreApplication::translate("frmOptions", "%1 %", "options.size.option").arg(percent), Qt::black,
                       QStringLiteral("optSize_%1").arg(percent));
        option->setAccessibleName(
            QCoreApplication::translate("frmOptions", "Window size %1 %", "options.size.a").arg(percent));
        option->setFont(ui::serif(14.25, ui::Bold | ui::Italic)); // four to a group, where the others have two or three
        // Set before connect, so the initial check neither saves the size nor changes the note.
        option->setChecked(percent == chosen);
        connect(option, &QRadioButton::toggled, this, [this, note, percent](bool on) {
            if (!on) return;
            saveWindowScale(m_settings, percent);
            // The note shows only while the saved size differs from this run's size. Say the run
            // started at 100 and 150 is picked: the note appears. Picking 100 again hides it.
            note->setVisible(percent != m_runningScale);
        });
    }
    // Starting state of the note: a size already changed earlier in this run shows the note as
    // soon as the screen opens.
    note->setVisible(chosen != m_runningScale);
}

void frmOptions::opened() { cmdOK->setFocus(); }

void frmOptions::keyPressEvent(QKeyEvent* event) {
    // Keys that pressOnEnterOrEscape does not take on "OK"'s behalf go to the base screen's
    // handling.
    if (!pressOnEnterOrEscape(event, cmdOK)) ChildScreen::keyPressEvent(event);
}

QWidget* frmOptions::focusTarget() const { return cmdOK; }

} // namespace quintabble
