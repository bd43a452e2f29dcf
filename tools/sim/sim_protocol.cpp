/*
 * Answers the tool's line protocol. handleLine parses one line as a JSON object, finds its "op"
 * text in the operation table and passes the request to the matching handler, turning every
 * earlier failure into an {"error": ...} reply. Handlers read fields through RequestFields, whose
 * readers share one error message: the first bad field is the one reported, and later reads just
 * return defaults. So a handler can read all its fields and check ok() once afterwards.
 */
#include "sim_protocol.h"

#include "score_ops.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <array>
#include <cmath>

namespace quintabble::sim {

namespace {

// One line per operation.
const std::array kOperations{
    Operation{"score", scoreOp},
    Operation{"decide", decideOp},
    Operation{"turn", turnOp},
    Operation{"simulate", simulateOp},
    Operation{"advise", adviseOp},
    Operation{"enter_result", [](Session&, const QJsonObject& request) { return enterResultOp(request); }},
    Operation{"read_scores", [](Session&, const QJsonObject& request) { return readScoresOp(request); }},
    Operation{"play_games", playGamesOp},
    Operation{"stats", statsOp},
};

} // namespace

std::span<const Operation> operations() { return kOperations; }

QJsonObject errorReply(const QString& what) { return QJsonObject{{"error", what}}; }

QByteArray handleLine(Session& session, const QByteArray& line) {
    QJsonObject reply;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed(), &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        reply = errorReply("not valid JSON: " + parseError.errorString());
    } else if (!document.isObject()) {
        reply = errorReply("a request must be a JSON object");
    } else {
        const QJsonObject request = document.object();
        const QJsonValue op = request.value("op");
        if (!op.isString()) {
            reply = errorReply("missing field \"op\" (a text naming the operation)");
        } else {
            // The unknown-op reply stands unless a name matches. The loop does not stop at a
            // match, so every matching entry runs and the last reply is kept.
            reply = errorReply("unknown op \"" + op.toString() + "\"");
            for (const Operation& operation : operations())
                if (op.toString() == QLatin1String(operation.name)) reply = operation.handler(session, request);
        }
    }
    // Compact output keeps the whole reply on one line, which the line protocol needs.
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

QByteArray lineTooLongReply() {
    const QJsonObject reply = errorReply(QString("line longer than %1 bytes").arg(kMaxLineBytes));
    return QJsonDocument(reply).toJson(QJsonDocument::Compact);
}

// --- request fields ------------------------------------------------------------------------

void RequestFields::fail(const QString& what) {
    // Only the first failure is kept; later calls leave the message unchanged.
    if (m_error.isEmpty()) m_error = what;
}

const QJsonValue* RequestFields::find(const char* name) {
    // After a failure nothing more is reported, and each reader falls back to its default.
    if (!ok()) return nullptr;
    if (!m_request.contains(QLatin1String(name))) {
        fail(QString("missing field \"%1\"").arg(name));
        return nullptr;
    }
    // The value is kept in m_value so the returned pointer outlives this call. The next find
    // overwrites it, so use the pointer before reading another field.
    m_value = m_request.value(QLatin1String(name));
    return &m_value;
}

namespace {
bool isWhole(const QJsonValue& v) {
    // Rejects non-numbers, NaN, infinities and fractions: 3.0 passes, 3.5 fails.
    return v.isDouble() && std::isfinite(v.toDouble()) && std::floor(v.toDouble()) == v.toDouble();
}
} // namespace

long long RequestFields::integer(const char* name, long long min, long long max) {
    const QJsonValue* v = find(name);
    if (!v) return min;
    // For min 1 and max 6, the values 0 and 7 fail, while 1 and 6 pass.
    if (!isWhole(*v) || v->toDouble() < double(min) || v->toDouble() > double(max)) {
        fail(QString("\"%1\" must be a whole number from %2 to %3").arg(name).arg(min).arg(max));
        return min;
    }
    return static_cast<long long>(v->toDouble());
}

QString RequestFields::oneOf(const char* name, const QStringList& allowed) {
    const QJsonValue* v = find(name);
    // The default is allowed.front(), so callers must pass a non-empty list.
    if (!v) return allowed.front();
    if (!v->isString() || !allowed.contains(v->toString())) {
        fail(QString("\"%1\" must be one of \"%2\"").arg(name, allowed.join("\", \"")));
        return allowed.front();
    }
    return v->toString();
}

std::vector<int> RequestFields::integers(const char* name, int count, int min, int max) {
    // Filled with min so that a failed read still returns count entries. The loop stops at the
    // first bad item, and items before it keep their read values.
    std::vector<int> values(count, min);
    const QJsonValue* v = find(name);
    if (!v) return values;
    const QJsonArray array = v->toArray();
    bool good = v->isArray() && array.size() == count;
    for (int i = 0; good && i < count; ++i) {
        const QJsonValue item = array.at(i);
        good = isWhole(item) && item.toDouble() >= min && item.toDouble() <= max;
        if (good) values[i] = static_cast<int>(item.toDouble());
    }
    if (!good)
        fail(QString("\"%1\" must be an array of %2 whole numbers from %3 to %4")
                 .arg(name)
                 .arg(count)
                 .arg(min)
                 .arg(max));
    return values;
}

std::vector<double> RequestFields::unitNumbers(const char* name) {
    std::vector<double> values;
    const QJsonValue* v = find(name);
    if (!v) return values;
    bool good = v->isArray();
    for (const QJsonValue item : v->toArray()) {
        // Once good is false it stays false, so a failed read returns only the valid numbers that
        // came before the first bad one.
        good = good && item.isDouble() && item.toDouble() >= 0.0 && item.toDouble() < 1.0;
        if (good) values.push_back(item.toDouble());
    }
    if (!good) fail(QString("\"%1\" must be an array of numbers r with 0 <= r < 1").arg(name));
    return values;
}

std::vector<QString> RequestFields::column(const char* name) {
    // A missing field yields 19 empty cells.
    std::vector<QString> cells(19);
    const QJsonValue* v = find(name);
    if (!v) return cells;
    const QJsonArray array = v->toArray();
    bool good = v->isArray() && array.size() == 19;
    for (int i = 0; good && i < 19; ++i) {
        const QString text = array.at(i).toString();
        // Each cell must be a string of at most 9 digits, "" included: "12" passes, "1a" fails,
        // and so does a 10-digit string.
        good = array.at(i).isString() && text.size() <= 9;
        for (const QChar c : text) good = good && c >= '0' && c <= '9';
        if (good) cells[i] = text;
    }
    if (!good) fail(QString("\"%1\" must be an array of 19 cell texts, each \"\" or up to 9 decimal digits").arg(name));
    return cells;
}

} // namespace quintabble::sim
