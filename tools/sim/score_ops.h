#pragma once
// The high-score ops of the engine tool, on the same table code as the high-score screen.
//
//   {"op":"enter_result","file":path,"user_final":"250","pc_final":"180","name":"Ann","date":"5/6/2024"}
//     Loads the file as the screen does (no file: an empty table), enters the result as the screen
//     does with `date` as today's date and `name` typed when a name is asked (an empty `name` is
//     entered as leaving the screen at the prompt would: under "YOU"), and writes the file.
//     Reply: {"me_won":"1","pc_won":"0","entries":[[name,date,score] x 16],"asked_name":true}
//
//   {"op":"read_scores","file":path}
//     Reply: {"me_won":…,"pc_won":…,"entries":[…]}; writes nothing.
//
// Both take the file's name as given; one with a NUL in it is refused. enter_result writes under
// the table's lock, as the game does.
//
// A missing or non-text field, empty totals, a NUL in the file's name, or a file that cannot be
// written give {"error":"…"}.

#include "highscores/score_file_lock.h"

#include <QJsonObject>

#include <chrono>

namespace quintabble {

// `lockWait`: how long a lock that another copy holds is waited for.
QJsonObject enterResultOp(const QJsonObject& request, std::chrono::milliseconds lockWait = LockFileLocks::kLockWait);
QJsonObject readScoresOp(const QJsonObject& request);

} // namespace quintabble
