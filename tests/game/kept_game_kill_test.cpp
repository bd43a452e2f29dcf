// The game killed at random moments, again and again, each time started anew and continued from
// what it kept: it ends with exactly the card of the same game played through (same seed, same
// player), so no kill leaves a kept point broken, and no restart rolls the dice again.

#include "kept_game_script.h"
#include "platform/regular_file.h"
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace quintabble;

namespace {

std::string playedThrough(std::uint64_t seed) {
    quintabble::testing::GameFixture f(seed);
    f.game.pressNewGame();
    f.run();
    while (quintabble::testing::answerOnce(f)) {}
    return quintabble::testing::columnsText(f.m());
}

// The kept file's inode: every stored point renames a new file into place, so it changes with
// each point; 0 while there is none.
ino_t storedAs(const std::string& file) {
    struct stat s {};
    return ::stat(file.c_str(), &s) == 0 ? s.st_ino : 0;
}

} // namespace

TEST(KeptGameKilled, EndsAsTheGamePlayedThrough) {
    quintabble::test::Watchdog watchdog("the killed games", std::chrono::seconds(240));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("kept-game-kill-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "game").string();
    const std::uint64_t seed = 21;
    const std::string expected = playedThrough(seed);
    const std::string seedText = std::to_string(seed);

    std::mt19937 random(7);
    int kills = 0;
    int continued = 0;
    bool finished = false;
    for (int run = 0; run < 2000 && !finished; ++run) {
        if (std::filesystem::exists(file)) ++continued;
        const ino_t before = storedAs(file);
        const std::string doneFile = file + ".done";
        char* const argv[] = {const_cast<char*>(KEPT_GAME_DRIVER), const_cast<char*>(file.c_str()),
                              const_cast<char*>(seedText.c_str()), const_cast<char*>("2000"), nullptr};
        pid_t pid = 0;
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
        const int spawned = ::posix_spawn(&pid, KEPT_GAME_DRIVER, &quiet, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&quiet);
        ASSERT_EQ(spawned, 0);
        // Killed at a moment anywhere in its run, the first sixty times; then left to finish. The
        // moment counts from this run's first stored point (a new file renamed into place), so
        // that a slow start (a loaded machine, a sanitizer) never leaves a run killed before it
        // stored anything.
        int status = 0;
        bool exited = false;
        if (kills < 60) {
            for (int wait = 0; wait < 30000 && storedAs(file) == before; ++wait) {
                if (::waitpid(pid, &status, WNOHANG) == pid) {
                    exited = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            if (!exited) {
                std::this_thread::sleep_for(std::chrono::microseconds(random() % 30000));
                ::kill(pid, SIGKILL);
            }
        }
        if (!exited) {
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        }
        if (WIFSIGNALED(status)) {
            ++kills;
            continue;
        }
        ASSERT_TRUE(WIFEXITED(status));
        ASSERT_EQ(WEXITSTATUS(status), 0) << "the driver could not go on with what was kept";
        finished = true;
    }
    ASSERT_TRUE(finished);
    const auto result = readRegularFile(file + ".done", 4096, WhenLarger::Refuse);
    ASSERT_TRUE(result);
    EXPECT_EQ(*result, expected);
    EXPECT_GE(kills, 10);
    EXPECT_GE(continued, 10) << "runs should have gone on from a kept game";
    std::filesystem::remove_all(dir);
}
