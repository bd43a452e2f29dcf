#pragma once
// The engine tool's line protocol: one JSON request per line in, one JSON reply per line out.
// Each request names an operation; the table in sim_protocol.cpp maps the name to its handler.
// Handlers read their fields through RequestFields, which turns the first missing or
// out-of-range field into the reply {"error": "..."}.

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <span>
#include <vector>

namespace quintabble::sim {

// What lives from one request to the next within one run of the tool. The engine operations keep
// nothing here; operations that need a store across requests add it.
struct Session {};

using OpHandler = QJsonObject (*)(Session& session, const QJsonObject& request);

struct Operation {
    const char* name;
    OpHandler handler;
};

// The operations the tool answers, by name.
std::span<const Operation> operations();

// The longest request line, line end not counted: 1 MiB, far more than any request needs.
constexpr std::size_t kMaxLineBytes = 1024 * 1024;

// Answers one request line; the reply has no line end.
QByteArray handleLine(Session& session, const QByteArray& line);
// The reply to a line longer than kMaxLineBytes, which is not read.
QByteArray lineTooLongReply();

QJsonObject errorReply(const QString& what);

// Reads the fields of one request. After the first failure every read returns a default and
// error() tells what was wrong.
class RequestFields {
public:
    explicit RequestFields(const QJsonObject& request) : m_request(request) {}

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    void fail(const QString& what);

    // A whole number from `min` to `max`.
    long long integer(const char* name, long long min, long long max);
    // One of the given texts.
    QString oneOf(const char* name, const QStringList& allowed);
    // Exactly `count` whole numbers, each from `min` to `max`.
    std::vector<int> integers(const char* name, int count, int min, int max);
    // Any number of numbers r with 0 <= r < 1.
    std::vector<double> unitNumbers(const char* name);
    // Exactly 19 cell texts, each "" or plain decimal digits.
    std::vector<QString> column(const char* name);

private:
    const QJsonValue* find(const char* name);
    QJsonObject m_request;
    QJsonValue m_value;
    QString m_error;
};

// --- the operations ----------------------------------------------------------------------
// Engine operations (engine_ops.cpp): the game's own scoring, computer decision and turn.
QJsonObject scoreOp(Session& session, const QJsonObject& request);
QJsonObject decideOp(Session& session, const QJsonObject& request);
QJsonObject turnOp(Session& session, const QJsonObject& request);
QJsonObject simulateOp(Session& session, const QJsonObject& request);
// The coach's operations (coach_ops.cpp): advice from a column under the best play, and whole
// games of one column played the best way (simulate with "strategy").
QJsonObject adviseOp(Session& session, const QJsonObject& request);
QJsonObject simulateStrategyOp(Session& session, const QJsonObject& request);
// The history's operations (history_ops.cpp): whole two-sided games played into a history file,
// and the figures read back from one.
QJsonObject playGamesOp(Session& session, const QJsonObject& request);
QJsonObject statsOp(Session& session, const QJsonObject& request);

} // namespace quintabble::sim
