// Whole games of the computer alone: 13 rounds of its turn on its own column, as the game loop
// plays them, on the engine's virtual clock.

#include "sim_engine.h"

#include <cmath>

namespace quintabble::sim {

namespace {

Task<> PlayAlone(Game* game, long games, Tally* tally) {
    GameScreenModel& m = game->model();
    for (long g = 0; g < games; ++g) {
        m.card.blank();
        int extraBonus = 0;
        for (m.Round = 1; m.Round <= 13; ++m.Round) {
            co_await game->PCTurn();
            extraBonus += m.ExtraBonus;
        }
        tally->add(m.card.PCScore, extraBonus);
    }
}

} // namespace

void Tally::add(const Column& column, int extraBonus) {
    ++games;
    // Running mean and sum of squared differences, steady over millions of games.
    const double total = static_cast<double>(column[19].value());
    const double delta = total - mean;
    mean += delta / double(games);
    sumOfSquares += delta * (total - mean);
    for (const int r : kScorableLines) lineSums[r] += static_cast<double>(column[r].value());
    if (column[8] == "35") ++bonusGames;
    extraBonusSum += extraBonus;
}

double Tally::sd() const { return games > 1 ? std::sqrt(sumOfSquares / double(games - 1)) : 0.0; }

void playComputerGames(Engine& engine, long games, Tally& tally) {
    engine.scheduler.run(PlayAlone(&engine.game, games, &tally));
    while (engine.scheduler.running() && engine.clock.step()) {}
}

} // namespace quintabble::sim
