#include "highscores/qt/scores_screen.h"

#include "highscores/qt/write_report_text.h"
#include "highscores/score_file.h"
#include "platform/qt/announcer.h"
#include "platform/qt/palette.h"
#include "platform/qt/ui_units.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace quintabble {

namespace {

using palette::kOrange;
using palette::kPurple;
const QColor& kNewEntryGreen = palette::kGreen;

QString q(const std::string& text) { return QString::fromStdString(text); }
QString indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

QLabel* label(QWidget* parent, const QString& name, const QString& text, const QRect& rect, const QFont& font,
              const QColor& color, Qt::Alignment align) {
    QLabel* l = ui::makeLabel(parent, text, rect, font, color, align | Qt::AlignTop);
    l->setObjectName(name);
    return l;
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, const QRect& rect, const QFont& font) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setFont(font);
    // Enter presses the button that has the focus, as Space does. No button is the screen's
    // default: Enter in the name box presses nothing.
    b->setAutoDefault(true);
    return b;
}

void setAccessibleNameIfChanged(QWidget* widget, const QString& name) {
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
}

void setTextColor(QLabel* l, const QColor& color) {
    QPalette palette = l->palette();
    if (palette.color(QPalette::WindowText) == color) return;
    palette.setColor(QPalette::WindowText, color);
    l->setPalette(palette);
}

} // namespace

frmScores::frmScores(QWidget* parent, ProgramState& program, Clock& clock, Questions& questions, DateSource& date,
                     ScoreFileLocation location)
    : ChildScreen(parent), m_scheduler(clock),
      m_model(m_scheduler, program, questions, date, location.paths(), &m_locks) {
    setObjectName(QStringLiteral("frmScores"));
    setAccessibleName(QCoreApplication::translate("frmScores", "High Scores", "scores.a.screen"));
    m_model.DefaultName = QCoreApplication::translate("HighScores", "YOU", "scores.default_name").toStdString();
    m_model.reportWords = [](const WriteReport& report) { return writeReportText(report).toStdString(); };
    build();
    m_model.changed = [this] { refresh(); };
    // "Return" may close the screen from inside the entry of a result: close on the next turn of
    // the event loop, never from inside the running entry.
    m_model.closeRequested = [this] {
        QMetaObject::invokeMethod(
            this, [this] { closeScreen(); }, Qt::QueuedConnection);
    };
    m_model.load();
    m_focusShown = m_model.focusRequests;
}

frmScores::~frmScores() {
    // The entry of a result may still wait for a name: drop it while the model is alive.
    m_scheduler.abandon();
}

void frmScores::build() {
    using namespace ui;
    const Qt::Alignment left = Qt::AlignLeft, right = Qt::AlignRight, centre = Qt::AlignHCenter;
    const QColor plain = palette().color(QPalette::WindowText);

    label(this, QStringLiteral("Label1(0)"),
          QCoreApplication::translate("frmScores", "Games Won :", "scores.games_won"), rectTw(720, 0, 2415, 495),
          serif(20.25, Bold | Italic), kOrange, left);
    label(this, QStringLiteral("Label2(0)"), QCoreApplication::translate("frmScores", "Players :", "scores.players"),
          rectTw(3600, 75, 1215, 375), serif(15.75, Bold | Italic), kPurple, left);
    m_meGamesWon = label(this, QStringLiteral("MeGamesWon"), QStringLiteral("0"), rectTw(5160, 75, 855, 495),
                         serif(15.75, Bold), plain, right);
    label(this, QStringLiteral("Label3"), QCoreApplication::translate("frmScores", "PC :", "scores.pc"),
          rectTw(6720, 75, 735, 375), serif(15.75, Bold | Italic), kPurple, left);
    m_pcGamesWon = label(this, QStringLiteral("PCGamesWon"), QStringLiteral("0"), rectTw(7800, 75, 975, 495),
                         serif(15.75, Bold), plain, right);
    label(this, QStringLiteral("Label1(1)"),
          QCoreApplication::translate("frmScores", "High Scores :", "scores.high_scores"), rectTw(720, 480, 2415, 495),
          serif(20.25, Bold | Italic), kOrange, left);
    const std::array<std::pair<QString, int>, 3> headings{
        {{QCoreApplication::translate("frmScores", "Name", "scores.name"), 3600},
         {QCoreApplication::translate("frmScores", "Date", "scores.date"), 5520},
         {QCoreApplication::translate("frmScores", "Score", "scores.score"), 7200}}};
    for (int k = 0; k < 3; ++k)
        label(this, indexed("Label2", k + 1), headings[k].first, rectTw(headings[k].second, 480, 1215, 375),
              serif(15.75, Bold | Italic | Underline), kPurple, centre);

    for (int i = 0; i < kTableEntries; ++i) {
        const int top = 960 + 240 * i;
        m_nameList[i] = label(this, indexed("NameList", i), QString(), rectTw(3360, top, 1815, 255), serif(11.25, Bold),
                              plain, centre);
        m_dateList[i] = label(this, indexed("DateList", i), QString(), rectTw(5520, top, 1215, 255), serif(11.25, Bold),
                              plain, centre);
        m_scoreList[i] = label(this, indexed("ScoreList", i), QString(), rectTw(7440, top, 855, 255),
                               serif(11.25, Bold), plain, centre);
    }

    m_nameLabel = label(this, QStringLiteral("NameLabel"), QString(), rectTw(120, 5040, 6600, 255), serif(11.25, Bold),
                        kPurple, left);
    m_nameBox = new QLineEdit(this);
    m_nameBox->setObjectName(QStringLiteral("NameBox"));
    m_nameBox->setGeometry(rectTw(6840, 5010, 1800, 375));
    m_nameBox->setFont(serif(11.25, Bold));
    m_nameBox->setAlignment(Qt::AlignCenter);
    // As long a name as the file keeps.
    m_nameBox->setMaxLength(static_cast<int>(kMaxTextLength));
    // The prompt names the box for a screen reader.
    m_nameLabel->setBuddy(m_nameBox);
    // Not the default button: the user confirms the name with a click.
    m_okButton = button(this, QStringLiteral("OKButton"), QCoreApplication::translate("frmScores", "OK", "scores.ok"),
                        rectTw(8760, 5040, 600, 315), serif(11.25, Bold));
    m_clearScores = button(this, QStringLiteral("ClearScores"),
                           QCoreApplication::translate("frmScores", "Clear Scores", "scores.clear"),
                           rectTw(1965, 5520, 1800, 480), serif(9.75, Plain));
    m_returnButton = button(this, QStringLiteral("ReturnButton"),
                            QCoreApplication::translate("frmScores", "Return", "scores.return"),
                            rectTw(5715, 5520, 1800, 480), serif(9.75, Plain));
    m_nameLabel->hide();
    m_nameBox->hide();
    m_okButton->hide();

    connect(m_nameBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { m_model.NameBox = text.toStdString(); });
    connect(m_okButton, &QPushButton::clicked, this, [this] {
        m_model.pressOK();
        refresh();
    });
    connect(m_clearScores, &QPushButton::clicked, this, [this] {
        m_model.pressClearScores();
        refresh();
    });
    // The model closes the screen, at once or, at the name prompt, once the total is entered.
    connect(m_returnButton, &QPushButton::clicked, this, [this] { m_model.pressReturn(); });
}

void frmScores::opened() { m_model.opened(); }

QWidget* frmScores::focusTarget() const {
    if (m_model.focus == ScoresFocus::NameBox && m_model.promptVisible) return m_nameBox;
    return m_returnButton;
}

void frmScores::refresh() {
    const ScoreTable& table = m_model.table;
    const QColor plain = palette().color(QPalette::WindowText);
    m_meGamesWon->setText(q(table.MeGamesWon));
    m_pcGamesWon->setText(q(table.PCGamesWon));
    setAccessibleNameIfChanged(
        m_meGamesWon, QCoreApplication::translate("frmScores", "Games won by players: %1", "scores.a.won_players")
                          .arg(q(table.MeGamesWon)));
    setAccessibleNameIfChanged(
        m_pcGamesWon,
        QCoreApplication::translate("frmScores", "Games won by PC: %1", "scores.a.won_pc").arg(q(table.PCGamesWon)));
    for (int i = 0; i < kTableEntries; ++i) {
        const ScoreEntry& entry = table.entries[i];
        const QColor color = table.isNew[i] ? kNewEntryGreen : plain;
        const std::array<std::pair<QLabel*, const std::string*>, 3> cells{
            {{m_nameList[i], &entry.name}, {m_dateList[i], &entry.date}, {m_scoreList[i], &entry.score}}};
        for (const auto& [l, text] : cells) {
            l->setText(q(*text));
            setTextColor(l, color);
        }
        // A name wider than its column is cut at its end, with "…"; the tooltip and a screen
        // reader have it whole.
        const QString name = q(entry.name);
        const QString shown = m_nameList[i]->fontMetrics().elidedText(name, Qt::ElideRight, m_nameList[i]->width());
        m_nameList[i]->setText(shown);
        m_nameList[i]->setToolTip(shown == name ? QString() : name);
        // A screen reader reads each entry as name, date and score, in that order.
        const bool empty = entry.name.empty() && entry.date.empty() && entry.score.empty();
        setAccessibleNameIfChanged(
            m_nameList[i],
            QCoreApplication::translate("frmScores", "Entry %1: %2", "scores.a.entry")
                .arg(i + 1)
                .arg(empty ? QCoreApplication::translate("frmScores", "empty", "scores.a.empty") : q(entry.name)));
        setAccessibleNameIfChanged(
            m_dateList[i],
            empty ? QString()
                  : QCoreApplication::translate("frmScores", "date %1", "scores.a.date").arg(q(entry.date)));
        setAccessibleNameIfChanged(
            m_scoreList[i],
            empty ? QString()
                  : QCoreApplication::translate("frmScores", "score %1", "scores.a.score").arg(q(entry.score)));
    }

    m_nameLabel->setText(
        m_model.NameLabelTotal.empty()
            ? q(m_model.NameLabel)
            : QCoreApplication::translate(
                  "HighScores", "You have a New High Score of %1. Type your name then click OK.", "scores.prompt")
                  .arg(q(m_model.NameLabelTotal)));
    if (m_nameBox->text() != q(m_model.NameBox)) m_nameBox->setText(q(m_model.NameBox));
    // The prompt is said when it appears: a screen reader that finds the name box's text changed
    // before the box takes the focus says nothing of the box.
    if (m_model.promptVisible && !m_nameLabel->isVisibleTo(this)) Announcer::of(this).say(m_nameLabel->text());
    m_nameLabel->setVisible(m_model.promptVisible);
    m_nameBox->setVisible(m_model.promptVisible);
    m_okButton->setVisible(m_model.promptVisible);

    // The focus moves only while this screen is in front; coming to the front, it takes the focus
    // its state gives.
    if (m_focusShown != m_model.focusRequests) {
        m_focusShown = m_model.focusRequests;
        if (inFront()) takeFocus();
    }
}

} // namespace quintabble
