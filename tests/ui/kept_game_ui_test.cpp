// The game in progress as the program keeps it: the title screen offers the game left last time,
// continuing it shows the game screen as it was left, closing the window keeps the game, a confirmed
// New Game drops it; a kept file that cannot be continued is set aside and the player told once;
// a second copy of the program leaves the first one's game alone.

#include "game/game_fixture.h"
#include "game/kept_game.h"
#include "platform/durable_file.h"
#include "platform/regular_file.h"
#include "program_fixture.h"
#include "shell/splash_screen.h"

#include <QLabel>
#include <QPushButton>

namespace quintabble::test {
namespace {

namespace fs = std::filesystem;

struct Folder {
    QTemporaryDir dir;
    fs::path path() const { return fs::path(dir.path().toStdString()); }
    fs::path file() const { return path() / kKeptGameFileName; }
    std::vector<fs::path> setAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(path()))
            if (entry.path().filename().string().find(".unreadable-") != std::string::npos)
                found.push_back(entry.path());
        return found;
    }
};

// A game the scripted player left in round 5, waiting for the second roll with dice held.
GameState leftInRoundFive() {
    testing::GameFixture f(12);
    std::optional<GameState> left;
    f.game.onKeep = [&](const GameState& s) {
        if (!left && s.round == 5 && s.point == GamePoint::PlayerRoll && s.rollCount == 2) left = s;
    };
    f.game.pressNewGame();
    f.run();
    for (int step = 0; step < 10000 && !left; ++step) f.playOneStep();
    EXPECT_TRUE(left);
    return left.value_or(GameState{});
}

frmSplash* title(Program& p) { return p.window->findChild<frmSplash*>(); }
QPushButton* button(Program& p, const char* name) { return p.window->findChild<QPushButton*>(name); }

std::optional<KeptGameRead> readKept(const Folder& folder) {
    const auto bytes = readRegularFile(folder.file(), 1 << 20, WhenLarger::Refuse);
    if (!bytes) return std::nullopt;
    return decodeKeptGame(*bytes);
}

TEST(KeptGameProgram, TheTitleOffersTheGameAndContinuingShowsItAsItWasLeft) {
    Folder folder;
    const GameState left = leftInRoundFive();
    ASSERT_EQ(writeDurably(folder.file(), encodeKeptGame(left)), "");
    Program p({}, folder.path());
    const QString notice = title(p)->notice();
    EXPECT_TRUE(notice.contains("round 5 of 13")) << notice.toStdString();
    EXPECT_TRUE(notice.contains(QString("you %1, PC %2").arg(left.userTotal()).arg(left.pcTotal())))
        << notice.toStdString();
    EXPECT_EQ(p.focus(), button(p, "cmdContinue"));
    EXPECT_TRUE(button(p, "cmdLeave")->isVisible());
    EXPECT_EQ(button(p, "cmdContinue")->accessibleName(), "Continue Game");

    p.key(Qt::Key_Return);
    ASSERT_NE(p.game(), nullptr);
    EXPECT_EQ(p.front(), p.game());
    testing::GameFixture same(1);
    ASSERT_TRUE(same.game.resume(left));
    same.run();
    for (int i = 1; i <= kMessages; ++i) EXPECT_EQ(p.m().Message[i], same.m().Message[i]) << i;
    for (int d = 1; d <= kDice; ++d) {
        EXPECT_EQ(p.m().Dice[d].picture, same.m().Dice[d].picture) << d;
        EXPECT_EQ(p.m().Held[d], same.m().Held[d]) << d;
        EXPECT_TRUE(p.m().Hold[d].visible);
    }
    EXPECT_EQ(p.m().card.UserScore, left.user);
    EXPECT_EQ(p.m().card.PCScore, left.pc);
    EXPECT_TRUE(p.game()->game().inProgress());

    // Rolled on and closed: the game is kept as it then stood, with no question asked.
    p.game()->game().pressRollDice();
    p.settle();
    p.window->close();
    EXPECT_TRUE(p.questions.asked.empty());
    const auto kept = readKept(folder);
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->status, KeptGameRead::Status::Ok);
    EXPECT_EQ(kept->state.round, 5);
    EXPECT_NE(kept->state.rollCount, 2) << "the roll after continuing is kept too";
}

TEST(KeptGameProgram, LeavingTheGameOrANewGameDropsIt) {
    Folder folder;
    const GameState left = leftInRoundFive();
    for (const bool viaMenu : {false, true}) {
        ASSERT_EQ(writeDurably(folder.file(), encodeKeptGame(left)), "");
        Program p({}, folder.path());
        if (viaMenu) {
            p.action("mnuNewGame")->trigger();
            p.settle();
            EXPECT_FALSE(button(p, "cmdContinue")->isVisible());
            p.window->close();
            // The new game is kept in its place.
            const auto kept = readKept(folder);
            ASSERT_TRUE(kept);
            EXPECT_EQ(kept->state.round, 0);
            EXPECT_TRUE(kept->state.record.user.empty());
        } else {
            QTest::mouseClick(button(p, "cmdLeave"), Qt::LeftButton);
            EXPECT_FALSE(button(p, "cmdContinue")->isVisible());
            EXPECT_EQ(p.focus(), button(p, "cmdPlay"));
            p.window->close();
            EXPECT_FALSE(fs::exists(folder.file()));
        }
        EXPECT_TRUE(folder.setAside().empty());
    }
}

TEST(KeptGameProgram, AFileThatCannotBeContinuedIsSetAsideAndToldOnce) {
    const GameState left = leftInRoundFive();
    std::string damaged = encodeKeptGame(left);
    damaged[damaged.size() / 2] ^= 0x20;
    std::string otherVersion = encodeKeptGame(left);
    otherVersion.replace(otherVersion.find("version 1"), 9, "version 7");
    const struct {
        const char* what;
        std::string bytes;
        const char* told;
    } cases[] = {{"damaged", damaged, "damaged"},
                 {"cut short", encodeKeptGame(left).substr(0, 300), "damaged"},
                 {"another version", otherVersion, "another version"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Folder folder;
        ASSERT_EQ(writeDurably(folder.file(), c.bytes), "");
        {
            Program p({}, folder.path());
            EXPECT_TRUE(title(p)->notice().contains(c.told)) << title(p)->notice().toStdString();
            EXPECT_FALSE(button(p, "cmdContinue")->isVisible());
            EXPECT_EQ(p.focus(), button(p, "cmdPlay"));
        }
        // Kept as it was, under another name; nothing stands in the kept game's place.
        const auto aside = folder.setAside();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readRegularFile(aside[0], 1 << 20, WhenLarger::Refuse), c.bytes);
        EXPECT_FALSE(fs::exists(folder.file()));
        Program again({}, folder.path());
        EXPECT_EQ(title(again)->notice(), "") << "told once";
    }
}

TEST(KeptGameProgram, ASecondCopyLeavesTheFirstOnesGameAlone) {
    Folder folder;
    const GameState left = leftInRoundFive();
    const std::string bytes = encodeKeptGame(left);
    ASSERT_EQ(writeDurably(folder.file(), bytes), "");
    Program first({}, folder.path());
    Program second({}, folder.path());
    EXPECT_TRUE(title(second)->notice().contains("Another Quintabble is running"))
        << title(second)->notice().toStdString();
    EXPECT_FALSE(button(second, "cmdContinue")->isVisible());
    // The second copy plays a game of its own, kept nowhere.
    QTest::mouseClick(button(second, "cmdPlay"), Qt::LeftButton);
    second.settle();
    second.game()->game().pressNewGame();
    second.settle();
    second.window->close();
    EXPECT_EQ(readRegularFile(folder.file(), 1 << 20, WhenLarger::Refuse), bytes);
    EXPECT_TRUE(button(first, "cmdContinue")->isVisible());
}

TEST(KeptGameProgram, AFolderThatCannotBeWrittenIsToldAndTheGamePlaysOn) {
    Folder folder;
    // The new file of every write is refused: a folder stands where it would be made.
    fs::create_directories(folder.path() / (std::string(kKeptGameFileName) + ".new-" + std::to_string(::getpid())));
    Program p({}, folder.path());
    QTest::mouseClick(button(p, "cmdPlay"), Qt::LeftButton);
    p.settle();
    p.game()->game().pressNewGame();
    p.settle();
    for (int i = 0; i < 4; ++i) {
        p.game()->game().pressRollDice();
        p.settle();
    }
    for (int i = 0; i < 200 && p.questions.told.empty(); ++i) QTest::qWait(10);
    p.settle();
    ASSERT_EQ(p.questions.told.size(), 1u) << "told once";
    EXPECT_NE(p.questions.told[0].second.find("cannot be kept"), std::string::npos);
    EXPECT_TRUE(p.game()->game().inProgress());

    // A data folder that cannot even be made: said on the title screen, and nothing kept.
    Folder other;
    const fs::path blocked = other.path() / "a-file";
    ASSERT_EQ(writeDurably(blocked, "x"), "");
    Program q({}, blocked / "Quintabble");
    EXPECT_TRUE(title(q)->notice().contains("cannot be kept")) << title(q)->notice().toStdString();
}

} // namespace
} // namespace quintabble::test
