#include "sim/score_ops.h"

#include "highscores/high_scores.h"
#include "highscores/score_file.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/scheduler.h"

#include <QFile>
#include <QJsonArray>

#include <optional>

namespace quintabble {

namespace {

QJsonObject error(const QString& message) { return QJsonObject{{QStringLiteral("error"), message}}; }

// The text field `key`, or nullopt with `problem` set.
std::optional<QString> textField(const QJsonObject& request, const char* key, QString& problem) {
    const QJsonValue value = request.value(QLatin1String(key));
    if (value.isString()) return value.toString();
    if (value.isUndefined()) {
        problem = QStringLiteral("missing field \"%1\"").arg(QLatin1String(key));
        return std::nullopt;
    }
    problem = QStringLiteral("\"%1\" must be given as text").arg(QLatin1String(key));
    return std::nullopt;
}

std::filesystem::path pathOf(const QString& file) { return QFile::encodeName(file).toStdString(); }

// A file name the system can take as it is: not empty, and no NUL, which would end the name early
// and name another file.
std::optional<QString> fileNameProblem(const QString& file) {
    if (file.isEmpty()) return QStringLiteral("\"file\" is empty");
    if (file.contains(QChar(0))) return QStringLiteral("\"file\" must not contain a NUL character");
    return std::nullopt;
}

QString q(const std::string& text) { return QString::fromStdString(text); }

QJsonObject tableReply(const ScoreTable& table) {
    QJsonArray entries;
    for (const ScoreEntry& entry : table.entries)
        entries.append(QJsonArray{q(entry.name), q(entry.date), q(entry.score)});
    return QJsonObject{{QStringLiteral("me_won"), q(table.MeGamesWon)},
                       {QStringLiteral("pc_won"), q(table.PCGamesWon)},
                       {QStringLiteral("entries"), entries}};
}

} // namespace

QJsonObject enterResultOp(const QJsonObject& request, std::chrono::milliseconds lockWait) {
    QString problem;
    const auto file = textField(request, "file", problem);
    const auto userFinal = textField(request, "user_final", problem);
    const auto pcFinal = textField(request, "pc_final", problem);
    const auto name = textField(request, "name", problem);
    const auto date = textField(request, "date", problem);
    if (!file || !userFinal || !pcFinal || !name || !date) return error(problem);
    if (const auto bad = fileNameProblem(*file)) return error(*bad);
    // The screen enters a result only when both grand totals are there.
    if (userFinal->isEmpty() || pcFinal->isEmpty())
        return error(QStringLiteral("\"user_final\" and \"pc_final\" must both be grand totals"));

    VirtualClock clock;
    Scheduler scheduler(clock);
    ProgramState program{userFinal->toStdString(), pcFinal->toStdString(), ""};
    ScriptedQuestions questions;
    FixedDate today(date->toStdString());
    // Under the table's lock, as the game writes it: games entered at the same time all count.
    LockFileLocks locks(lockWait);
    HighScores screen(scheduler, program, questions, today, ScoreFilePaths{pathOf(*file), pathOf(*file)}, &locks);

    screen.load();
    screen.opened();
    clock.runUntilIdle();
    const bool askedName = screen.waitingForName();
    if (askedName) {
        screen.NameBox = name->toStdString();
        if (name->isEmpty())
            screen.pressReturn();
        else
            screen.pressOK();
        clock.runUntilIdle();
    }
    if (screen.waitingForName()) return error(QStringLiteral("the name was not taken"));
    if (!screen.lastWriteSucceeded()) {
        const std::string& why = screen.lastWriteProblem();
        return error(QStringLiteral("cannot write \"%1\": %2").arg(*file, QString::fromStdString(why)));
    }

    QJsonObject reply = tableReply(screen.table);
    reply.insert(QStringLiteral("asked_name"), askedName);
    return reply;
}

QJsonObject readScoresOp(const QJsonObject& request) {
    QString problem;
    const auto file = textField(request, "file", problem);
    if (!file) return error(problem);
    if (const auto bad = fileNameProblem(*file)) return error(*bad);
    // No file reads as the empty table, as on the screen.
    return tableReply(loadScoreFile(pathOf(*file)).value_or(ScoreTable{}));
}

} // namespace quintabble
