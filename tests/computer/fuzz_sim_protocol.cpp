// libFuzzer target for the engine tool's request parser: any line at all must get exactly one
// reply, a compact JSON object on one line, with either the operation's answer or "error".
//
// Two kinds of request are tamed before they run, so the fuzzer spends its time on parsing and
// not on disk or on long runs: a "file" field is pointed into a scratch folder (the high-score
// ops read and write that file), and "simulate" plays at most a few games.

#include "sim_protocol.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <memory>

using namespace quintabble::sim;

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

const QString& scratchFile() {
    static const auto folder = std::make_unique<QTemporaryDir>();
    static const QString file = QDir(folder->path()).filePath(QStringLiteral("scores.sco"));
    return file;
}

// The request as it may run here: the raw line unless it names a file or many games.
QByteArray tamed(const QByteArray& line) {
    const QJsonDocument document = QJsonDocument::fromJson(line.trimmed());
    if (!document.isObject()) return line;
    QJsonObject request = document.object();
    bool changed = false;
    if (request.contains(QLatin1String("file")) && request.value(QLatin1String("file")).isString() &&
        !request.value(QLatin1String("file")).toString().isEmpty()) {
        request.insert(QLatin1String("file"), scratchFile());
        changed = true;
    }
    if (request.value(QLatin1String("games")).toDouble() > 3) {
        request.insert(QLatin1String("games"), 3);
        changed = true;
    }
    return changed ? QJsonDocument(request).toJson(QJsonDocument::Compact) : line;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray line = tamed(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    Session session;
    const QByteArray reply = handleLine(session, line);
    check(!reply.isEmpty() && !reply.contains('\n'));
    QJsonParseError error;
    const QJsonDocument answer = QJsonDocument::fromJson(reply, &error);
    check(error.error == QJsonParseError::NoError && answer.isObject());
    check(!answer.object().isEmpty());
    return 0;
}
