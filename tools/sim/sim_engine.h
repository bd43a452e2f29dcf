#pragma once
// The game's engine without a window, as the tool runs it: the game screen's model and rules
// (Game, with the computer player and line scoring) on a virtual clock with the scheduler that
// paces the real game. Every rule the tool applies is the game's own code.

#include "game/game.h"

#include <QJsonObject>

#include <memory>

namespace quintabble::sim {

// The random source the game draws from, swappable after the screen's load step. A seeded source
// is called directly: a run of games draws some 260 numbers a game.
class RandomSwitch final : public RandomSource {
public:
    explicit RandomSwitch(RandomSource* source) { use(source); }
    void use(RandomSource* source) {
        m_source = source;
        m_seeded = dynamic_cast<SeededRandom*>(source);
    }
    double next() override { return m_seeded ? m_seeded->SeededRandom::next() : m_source->next(); }

private:
    RandomSource* m_source = nullptr;
    SeededRandom* m_seeded = nullptr;
};

// The coach's strategy table, from the user's cache folder (built and saved there when missing or
// damaged), once for the whole run of the tool.
const coach::StrategyTable& strategyTable();

struct Engine {
    VirtualClock clock;
    Scheduler scheduler{clock};
    SeededRandom loadRandom{1};
    RandomSwitch random{&loadRandom};
    RecordingSoundOutput sounds;
    Sound sound{&sounds};
    ProgramState program;
    Game game{scheduler, random, sound, program};

    // Loaded as the game screen is: resting dice, arrows. The tool reviews no game, so its games
    // keep no record of their turns.
    Engine() {
        game.load();
        game.keepRecord(false);
    }
    GameScreenModel& model() { return game.model(); }
};

// What a run of whole computer games adds up to.
struct Tally {
    long games = 0;
    double mean = 0;
    double sumOfSquares = 0; // of the differences from the running mean
    Arr1<double, kRows> lineSums{};
    long bonusGames = 0;
    double extraBonusSum = 0;

    void add(const Column& column, int extraBonus);
    double sd() const;
};

// The computer plays `games` whole games of 13 rounds alone on its column, drawing from the
// random source the engine was given.
void playComputerGames(Engine& engine, long games, Tally& tally);

// What games played apart add up to, in whole numbers, so that the totals of several runs add up
// to exactly the same whatever the runs and the order they are added in.
struct ExactTally {
    long long games = 0;
    long long totalSum = 0;
    long long totalSquares = 0;
    Arr1<long long, kRows> lineSums{};
    long long bonusGames = 0;
    long long extraBonusSum = 0;

    void add(const Column& column, int extraBonus);
    ExactTally& operator+=(const ExactTally& other);
    double mean() const;
    double sd() const;
};

// The seed of game `game` of a run seeded with `seed`: each game draws from its own source, so a
// game plays the same whichever thread plays it and whatever games went before.
std::uint64_t gameSeed(std::uint64_t seed, long long game);

// Games `first` to `last` - 1 of a run seeded with `seed`, each seeded with gameSeed, the
// computer playing alone as in playComputerGames.
void playSeededGames(std::uint64_t seed, long long first, long long last, ExactTally& tally);

// All `games` of the run, split over `threads` threads.
ExactTally playSeededGamesOnThreads(std::uint64_t seed, long long games, int threads);

// The reply of `simulate` for a run's tally (a Tally or an ExactTally) and its mean: the means of
// every line, the bonus rate and the extra bonus a game.
template <class AnyTally> QJsonObject statisticsReply(const AnyTally& tally, double mean) {
    const double n = static_cast<double>(tally.games);
    QJsonObject lineMeans;
    for (const int r : kScorableLines) lineMeans.insert(QString::number(r), double(tally.lineSums[r]) / n);
    return QJsonObject{
        {"games", n},
        {"mean", mean},
        {"sd", tally.sd()},
        {"line_means", lineMeans},
        {"bonus_rate", double(tally.bonusGames) / n},
        {"extra_bonus_mean", double(tally.extraBonusSum) / n},
    };
}

} // namespace quintabble::sim
