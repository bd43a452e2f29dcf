// Every screen in every language the game speaks, offscreen: each label's and button's text fits
// its box, and no text the player sees is left in English.

#include "highscores/qt/scores_screen.h"
#include "highscores/qt/write_report_text.h"
#include "program_fixture.h"
#include "shell/translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

using namespace quintabble;

namespace {

// Texts that read the same in English and in the language: the game's and the company's names,
// the computer's name, what carries no words at all (numbers, dates, addresses), and the few words
// each language spells as English does.
bool staysTheSame(const QString& language, const QString& text) {
    static const QSet<QString> kEverywhere{QStringLiteral("Quintabble"), QStringLiteral("PC"),
                                           QStringLiteral("Kelvoran Software"), QStringLiteral("OK")};
    static const QHash<QString, QSet<QString>> kSpelledAlike{
        {QStringLiteral("de"),
         {QStringLiteral("Support"), QStringLiteral("Version 1.0.7"), QStringLiteral("Normal"), QStringLiteral("Name"),
          QStringLiteral("FULL HOUSE"), QStringLiteral("CHANCE")}},
        {QStringLiteral("fr"),
         {QStringLiteral("Scores"), QStringLiteral("Options"), QStringLiteral("Version 1.0.7"), QStringLiteral("Date"),
          QStringLiteral("Score"), QStringLiteral("TOTAL"), QStringLiteral("CHANCE")}},
        {QStringLiteral("es"), {QStringLiteral("Normal"), QStringLiteral("TOTAL"), QStringLiteral("CHANCE")}},
    };
    if (kEverywhere.contains(text) || kSpelledAlike.value(language).contains(text)) return true;
    return !text.contains(QRegularExpression(QStringLiteral("[A-Za-z]{2,}"))) || text.contains(QLatin1Char('@')) ||
           text.startsWith(QLatin1String("http"));
}

QString shown(const QString& text) {
    QString plain = text;
    return plain.remove(QLatin1Char('&'));
}

struct Shown {
    QString where; // the widget's object name and its screen's
    QString text;
    bool fits = true;
    int need = 0, room = 0;
};

// The texts of the visible labels and buttons of `screen`, each measured against its box.
std::vector<Shown> textsOf(QWidget* screen) {
    std::vector<Shown> texts;
    const auto visible = [screen](QWidget* w) { return w->isVisibleTo(screen); };
    for (QLabel* label : screen->findChildren<QLabel*>()) {
        if (!visible(label) || label->text().isEmpty() || label->textFormat() == Qt::RichText) continue;
        Shown s{screen->objectName() + "/" + label->objectName(), label->text()};
        const QFontMetrics metrics(label->font());
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            s.need = metrics.boundingRect(box, Qt::TextWordWrap | int(label->alignment()), label->text()).height();
            s.room = box.height();
        } else {
            for (const QString& line : label->text().split(QLatin1Char('\n')))
                s.need = std::max(s.need, metrics.horizontalAdvance(line));
            s.room = box.width();
        }
        // A label that scrolls (the instructions, the review's details) is as long as it needs.
        s.fits = s.need <= s.room || label->parentWidget()->inherits("QAbstractScrollArea") ||
                 label->parentWidget()->parentWidget()->inherits("QAbstractScrollArea");
        texts.push_back(s);
    }
    // Texts side by side on one line keep clear of each other (3 px at least): a caption that runs past its box
    // must not run into the next.
    std::vector<std::pair<QLabel*, QRect>> inks;
    for (QLabel* label : screen->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (!visible(label) || label->text().isEmpty() || label->wordWrap() || label->text().contains('\n')) continue;
        const int need = QFontMetrics(label->font()).horizontalAdvance(label->text());
        const QRect box = label->geometry();
        const int left = label->alignment() & Qt::AlignHCenter ? box.center().x() - need / 2
                         : label->alignment() & Qt::AlignRight ? box.right() - need
                                                               : box.left();
        const QRect ink(left, box.center().y() - 2, need + 3, 4); // the middle of the line of text
        for (const auto& [other, otherInk] : inks)
            if (ink.intersects(otherInk))
                texts.push_back({screen->objectName() + "/overlap", label->text() + " | " + other->text(), false, need,
                                 otherInk.left() - ink.left()});
        inks.emplace_back(label, ink);
    }
    for (QAbstractButton* button : screen->findChildren<QAbstractButton*>()) {
        if (!visible(button) || button->text().isEmpty()) continue;
        Shown s{screen->objectName() + "/" + button->objectName(), shown(button->text())};
        s.need = QFontMetrics(button->font()).horizontalAdvance(s.text) + 8;
        s.room = button->width();
        // A radio button's text starts beside its round mark.
        if (button->inherits("QRadioButton")) s.room -= 20;
        s.fits = s.need <= s.room;
        texts.push_back(s);
    }
    return texts;
}

// Every screen of the program, as a player opens them, handing each to `take` (the menus' texts go
// straight into `all`); the game is left under way, kept in `keptFolder`.
template <class Take>
void playEveryScreen(const std::filesystem::path& keptFolder, std::vector<Shown>& all, const Take& take) {
    test::Program p({}, keptFolder);
    take(p, p.front()); // the title screen
    for (QAction* action : p.window->findChildren<QAction*>())
        if (!action->text().isEmpty())
            all.push_back({QStringLiteral("menu/") + action->objectName(), shown(action->text())});
    take(p, p.app->openInstructions());
    take(p, p.app->openSupport());
    take(p, p.app->openAbout());
    take(p, p.app->openOptions());
    take(p, p.app->openScores());
    take(p, p.app->openStatistics());
    frmGame* game = p.app->openGame();
    take(p, game);
    // A game under way, played by pressing whatever the player may press: the roll-off, the
    // player's rolls with the hold buttons, a line chosen and confirmed, the PC's turn.
    p.app->mnuNewGame_Click();
    auto* roll = game->findChild<QPushButton*>(QStringLiteral("RollDice"));
    for (int i = 0; i < 200; ++i) {
        p.settle();
        p.clock.step();
        take(p, game);
        if (i % 3 != 0) continue;
        for (QRadioButton* line : game->findChildren<QRadioButton*>())
            if (line->isVisibleTo(game) && line->isEnabled() && !line->isChecked()) {
                line->click();
                break;
            }
        p.settle();
        take(p, game);
        if (roll && roll->isVisibleTo(game) && roll->isEnabled()) roll->click();
    }
    // Closed with a game under way (a new one, if that one has ended): it is kept.
    if (!game->game().inProgress()) {
        game->findChild<QPushButton*>(QStringLiteral("NewGame"))->click();
        p.settle();
    }
    p.window->close();
}

// Every screen of the program, as a player opens them, with the texts each shows.
std::vector<Shown> everyScreen() {
    // The game left under way is kept here, for the title screen to offer at the next start.
    QTemporaryDir kept;
    const std::filesystem::path keptFolder(kept.path().toStdString());
    std::vector<Shown> all;
    const auto take = [&](test::Program& p, QWidget* screen) {
        EXPECT_NE(screen, nullptr);
        if (!screen) return;
        p.settle();
        const std::vector<Shown> texts = textsOf(screen);
        all.insert(all.end(), texts.begin(), texts.end());
    };
    playEveryScreen(keptFolder, all, take);
    // The next start: the title screen offers the game left last time.
    test::Program again({}, keptFolder);
    auto* resume = again.window->findChild<QPushButton*>(QStringLiteral("cmdContinue"));
    EXPECT_TRUE(resume && resume->isVisibleTo(again.window)) << "no game offered on the title screen";
    take(again, again.front());
    return all;
}

const char* const kLanguages[] = {"de", "fr", "es"};

} // namespace

TEST(TranslatedScreens, EveryTextFitsAndNoneStaysEnglish) {
    std::vector<Shown> english = everyScreen();
    QSet<QString> englishTexts;
    for (const Shown& s : english) {
        EXPECT_TRUE(s.fits) << "English " << s.where.toStdString() << " \"" << s.text.toStdString() << "\" needs "
                            << s.need << " px of " << s.room;
        englishTexts.insert(s.text);
    }
    // The game went through the player's rolls to the choice of a line.
    for (const char* seen :
         {"YOUR SECOND DICE ROLL", "CLICK BUTTON BESIDE SELECTED SCORE LINE", "HOLD", "Confirm Selection"})
        EXPECT_TRUE(englishTexts.contains(QLatin1String(seen))) << "never shown: " << seen;
    for (const char* language : kLanguages) {
        Translations translations;
        ASSERT_TRUE(translations.use(QLocale(QLatin1String(language)), QUINTABBLE_TRANSLATIONS_DIR)) << language;
        QSet<QString> reported;
        for (const Shown& s : everyScreen()) {
            if (reported.contains(s.where + s.text)) continue;
            reported.insert(s.where + s.text);
            EXPECT_TRUE(s.fits) << language << ": " << s.where.toStdString() << " \"" << s.text.toStdString()
                                << "\" needs " << s.need << " px of " << s.room;
            EXPECT_TRUE(!englishTexts.contains(s.text) || staysTheSame(QLatin1String(language), s.text))
                << language << ": " << s.where.toStdString() << " left in English: \"" << s.text.toStdString() << "\"";
        }
    }
}

// A high-score table that cannot be saved: the box that says so speaks the player's language, and
// in English says word for word what the engine reports. Each case breaks the table's place in a
// way of its own; in the last, the fallback place fails too, so that the report has both sentences.
TEST(TranslatedScreens, AFailedHighScoreSaveIsReportedWithoutEnglish) {
    namespace fs = std::filesystem;
    enum class Broken { FileIsAFolder, LockIsAFolder, BothPlaces };
    struct Case {
        Broken broken;
        std::vector<const char*> englishWords; // none of them may stay in a translation
    };
    const Case cases[] = {
        {Broken::FileIsAFolder, {"could not be saved", "is not a regular file"}},
        {Broken::LockIsAFolder, {"could not be saved", "lock file", "is a folder"}},
        {Broken::BothPlaces, {"could not be saved", "Nor in", "its folder cannot be made"}},
    };
    // What the box says, and the engine's own report.
    const auto tell = [](Broken broken) -> std::pair<std::string, std::string> {
        if (broken == Broken::BothPlaces) {
            // Both folders are plain files, so neither can hold a table (nor its lock).
            QTemporaryDir dir;
            const fs::path root(dir.path().toStdString());
            std::ofstream(root / "here") << "x";
            std::ofstream(root / "there") << "x";
            VirtualClock clock;
            Scheduler scheduler(clock);
            ProgramState program;
            ScriptedQuestions questions;
            FixedDate date("15/12/2026");
            LockFileLocks locks;
            HighScores scores(
                scheduler, program, questions, date,
                {root / "here" / "Quintabble.sco", root / "here" / "Quintabble.sco", root / "there" / "Quintabble.sco"},
                &locks);
            scores.reportWords = [](const WriteReport& report) { return writeReportText(report).toStdString(); };
            scores.load();
            scores.pressClearScores();
            EXPECT_EQ(questions.told.size(), 1u);
            return {questions.told.empty() ? std::string() : questions.told.back().second, scores.lastWriteMessage()};
        }
        // The real screen, as the player meets it: the table's place is taken by a folder.
        test::Program p;
        const fs::path file = p.folder.filePath("Quintabble.sco").toStdString();
        fs::create_directory(broken == Broken::FileIsAFolder ? file : fs::path(file.string() + ".lock"));
        auto* screen = static_cast<frmScores*>(p.app->openScores());
        p.settle();
        screen->findChild<QPushButton*>(QStringLiteral("ClearScores"))->click();
        p.settle();
        EXPECT_EQ(p.questions.told.size(), 1u);
        return {p.questions.told.empty() ? std::string() : p.questions.told.back().second,
                screen->model().lastWriteMessage()};
    };
    for (const Case& c : cases) {
        const auto [english, engine] = tell(c.broken);
        EXPECT_FALSE(engine.empty());
        EXPECT_EQ(english, engine) << "the English box must say what the engine reports";
        for (const char* language : kLanguages) {
            Translations translations;
            ASSERT_TRUE(translations.use(QLocale(QLatin1String(language)), QUINTABBLE_TRANSLATIONS_DIR));
            const QString said = QString::fromStdString(tell(c.broken).first);
            EXPECT_FALSE(said.contains(QLatin1Char('%'))) << language << ": " << said.toStdString();
            for (const char* words : c.englishWords)
                EXPECT_FALSE(said.contains(QLatin1String(words))) << language << ": " << said.toStdString();
        }
    }
}

// The English screens are the sources' own texts: a language the game has no file for leaves
// them so, and so does English itself, whatever files the folder holds.
TEST(TranslatedScreens, EnglishAndUnknownLanguagesLoadNothing) {
    Translations translations;
    EXPECT_FALSE(translations.use(QLocale(QStringLiteral("en_GB")), QUINTABBLE_TRANSLATIONS_DIR));
    EXPECT_FALSE(translations.use(QLocale(QStringLiteral("ja_JP")), QUINTABBLE_TRANSLATIONS_DIR));
    EXPECT_EQ(QCoreApplication::translate("frmSplash", "Play Game", "title.play"), QStringLiteral("Play Game"));
    ASSERT_TRUE(translations.use(QLocale(QStringLiteral("de_AT")), QUINTABBLE_TRANSLATIONS_DIR));
    EXPECT_NE(QCoreApplication::translate("frmSplash", "Play Game", "title.play"), QStringLiteral("Play Game"));
    // Qt's own buttons in the same language.
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Ja"));
    translations.clear();
    EXPECT_EQ(QCoreApplication::translate("frmSplash", "Play Game", "title.play"), QStringLiteral("Play Game"));
}
