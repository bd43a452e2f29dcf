#pragma once
// The game model's message lines and button captions as the game screen shows them: in the
// player's language. The engine writes English; a line's text is its translation's source, and a
// line with a number is worded from the number the model says it holds.

#include "game/game_screen_model.h"

#include <QString>

#include <string>

namespace quintabble {

// A message line in the player's language; a line the catalogue does not know stays as written.
QString messageText(const std::string& english, const GameScreenModel::NumberedMessage& said);
// A caption the game model gives a button, as the screen shows it.
QString buttonText(const std::string& text);

} // namespace quintabble
