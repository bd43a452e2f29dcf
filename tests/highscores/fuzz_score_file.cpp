// libFuzzer target for the high-score file reader: any bytes at all must give a table, and the
// file written from that table must read back to the very same bytes.

#include "highscores/score_file.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace quintabble;

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

std::size_t lineEnds(const std::string& text) {
    std::size_t count = 0;
    for (std::size_t pos = text.find("\r\n"); pos != std::string::npos; pos = text.find("\r\n", pos + 2)) ++count;
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    check(readScoreFields(bytes).size() <= kScoreFileFields);

    const ScoreTable table = parseScoreFile(bytes);
    const std::string written = formatScoreFile(table);
    check(lineEnds(written) == 17);
    check(written.size() >= 2 && written.compare(written.size() - 2, 2, "\r\n") == 0);
    check(isValidUtf8(written));
    check(readScoreFields(written).size() == kScoreFileFields);
    const ScoreTable back = parseScoreFile(written);
    check(formatScoreFile(back) == written);

    // A read cut off at any length drops at most one unfinished character and stays UTF-8.
    if (isValidUtf8(bytes)) {
        const std::string_view cut = bytes.substr(0, size / 2);
        const std::size_t kept = withoutCutUtf8Tail(cut);
        check(kept + 3 >= cut.size());
        check(isValidUtf8(cut.substr(0, kept)));
    }
    return 0;
}
