// Whole games of the computer alone: 13 rounds of its turn on its own column, as the game loop
// plays them, on the engine's virtual clock.

#include "sim_engine.h"

#include <array>
#include <cmath>
#include <random>
#include <thread>
#include <vector>

namespace quintabble::sim {

namespace {

// One whole game of the computer alone, from a blank card; adds its extra bonus points to
// `extraBonus`.
Task<> PlayOneAlone(Game* game, int* extraBonus) {
    GameState& state = game->current();
    state.pc = Column{};
    game->show();
    for (int round = 1; round <= 13; ++round) {
        state.round = round;
        co_await game->PCTurn();
        *extraBonus += game->model().ExtraBonus;
    }
}

Task<> PlayAlone(Game* game, long games, Tally* tally) {
    for (long g = 0; g < games; ++g) {
        int extraBonus = 0;
        co_await PlayOneAlone(game, &extraBonus);
        tally->add(game->model().card.PCScore, extraBonus);
    }
}

// Each game from its own seeded source; the source lives in this frame, across the game's pauses.
Task<> PlaySeeded(Engine* engine, std::uint64_t seed, long long first, long long last, ExactTally* tally) {
    Game& game = engine->game;
    for (long long g = first; g < last; ++g) {
        SeededRandom random(gameSeed(seed, g));
        engine->random.use(&random);
        int extraBonus = 0;
        co_await PlayOneAlone(&game, &extraBonus);
        tally->add(game.model().card.PCScore, extraBonus);
        engine->random.use(&engine->loadRandom);
    }
}

} // namespace

void Tally::add(const Column& column, int extraBonus) {
    ++games;
    // Running mean and sum of squared differences, steady over millions of games.
    const double total = static_cast<double>(column[Row::GrandTotal].value());
    const double delta = total - mean;
    mean += delta / double(games);
    sumOfSquares += delta * (total - mean);
    for (const int r : kScorableLines) lineSums[r] += static_cast<double>(column[r].value());
    if (column[Row::UpperBonus] == "35") ++bonusGames;
    extraBonusSum += extraBonus;
}

double Tally::sd() const { return games > 1 ? std::sqrt(sumOfSquares / double(games - 1)) : 0.0; }

void playComputerGames(Engine& engine, long games, Tally& tally) {
    engine.scheduler.run(PlayAlone(&engine.game, games, &tally));
    // Only the totals are kept: nothing looks at the games between their steps.
    engine.clock.runUnwatched();
}

void ExactTally::add(const Column& column, int extraBonus) {
    ++games;
    const long long total = column[Row::GrandTotal].value();
    totalSum += total;
    totalSquares += total * total;
    for (const int r : kScorableLines) lineSums[r] += column[r].value();
    if (column[Row::UpperBonus] == "35") ++bonusGames;
    extraBonusSum += extraBonus;
}

ExactTally& ExactTally::operator+=(const ExactTally& other) {
    games += other.games;
    totalSum += other.totalSum;
    totalSquares += other.totalSquares;
    for (const int r : kScorableLines) lineSums[r] += other.lineSums[r];
    bonusGames += other.bonusGames;
    extraBonusSum += other.extraBonusSum;
    return *this;
}

double ExactTally::mean() const { return double(totalSum) / double(games); }

double ExactTally::sd() const {
    if (games < 2) return 0.0;
    // n * sum of squares - sum^2, exactly: n (n - 1) times the sample variance.
    const __int128 n = games;
    const __int128 spread = n * totalSquares - __int128(totalSum) * totalSum;
    return std::sqrt(static_cast<long double>(spread) / static_cast<long double>(n * (n - 1)));
}

std::uint64_t gameSeed(std::uint64_t seed, long long game) {
    const auto g = static_cast<std::uint64_t>(game);
    std::seed_seq sequence{std::uint32_t(seed), std::uint32_t(seed >> 32), std::uint32_t(g), std::uint32_t(g >> 32)};
    std::array<std::uint32_t, 2> words{};
    sequence.generate(words.begin(), words.end());
    return (std::uint64_t(words[0]) << 32) | words[1];
}

void playSeededGames(std::uint64_t seed, long long first, long long last, ExactTally& tally) {
    Engine engine;
    engine.sound.setOutput(nullptr);
    engine.scheduler.run(PlaySeeded(&engine, seed, first, last, &tally));
    // Only the totals are kept: nothing looks at the games between their steps.
    engine.clock.runUnwatched();
}

ExactTally playSeededGamesOnThreads(std::uint64_t seed, long long games, int threads) {
    std::vector<ExactTally> tallies(static_cast<std::size_t>(threads));
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        // An even share each: games t*N/n up to (t+1)*N/n.
        const long long first = games * t / threads;
        const long long last = games * (t + 1) / threads;
        workers.emplace_back([seed, first, last, &tally = tallies[static_cast<std::size_t>(t)]] {
            playSeededGames(seed, first, last, tally);
        });
    }
    ExactTally sum;
    for (int t = 0; t < threads; ++t) {
        workers[static_cast<std::size_t>(t)].join();
        sum += tallies[static_cast<std::size_t>(t)];
    }
    return sum;
}

} // namespace quintabble::sim
