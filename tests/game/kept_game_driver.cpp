// A scripted player's game that keeps every point in a file, as the game does, for the test that
// kills it at random moments: started with a kept file it goes on from there. When the game ends
// it writes the card it ended with beside the kept file (".done") and removes the kept file; a
// start that finds the ".done" file only prints it.
//
//   kept_game_driver FILE SEED [PAUSE_US]    (a pause after each point, so that kills land mid-game)

#include "game/kept_game.h"
#include "kept_game_script.h"
#include "platform/durable_file.h"
#include "platform/regular_file.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace quintabble;

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) return 2;
    const long pause = argc == 4 ? std::strtol(argv[3], nullptr, 10) : 0;
    const std::string file = argv[1];
    const std::string done = file + ".done";
    if (const auto result = readRegularFile(done, 4096, WhenLarger::Refuse)) {
        std::fputs(result->c_str(), stdout);
        return 0;
    }
    testing::GameFixture f(std::strtoull(argv[2], nullptr, 10));
    f.game.onKeep = [&](const GameState& state) {
        if (const std::string why = writeDurably(file, encodeKeptGame(state)); !why.empty()) {
            std::fprintf(stderr, "%s\n", why.c_str());
            std::exit(3);
        }
        if (pause > 0) ::usleep(static_cast<useconds_t>(pause));
    };
    f.game.onFinished = [&](const coach::GameRecord&) {
        if (!writeDurably(done, testing::columnsText(f.m())).empty()) std::exit(3);
        ::unlink(file.c_str());
    };
    if (const auto kept = readRegularFile(file, 1 << 20, WhenLarger::Refuse)) {
        const KeptGameRead read = decodeKeptGame(*kept);
        if (read.status != KeptGameRead::Status::Ok) {
            std::fprintf(stderr, "kept game unreadable: %s\n", read.why.c_str());
            return 4;
        }
        if (!f.game.resume(read.state)) return 5;
    } else {
        f.game.pressNewGame();
    }
    f.run();
    while (testing::answerOnce(f)) {}
    std::fputs(testing::columnsText(f.m()).c_str(), stdout);
    return 0;
}
