// quintabble-sim: the game's engine without a window. Reads one JSON request per line on
// standard input and writes one JSON reply per line on standard output, in order, each flushed
// at once. The protocol is described in docs/engine-tool.md.

#include "sim_protocol.h"

#include <cstdio>
#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    quintabble::sim::Session session;
    std::string line;
    bool tooLong = false;
    const auto answer = [&] {
        const QByteArray reply = tooLong ? quintabble::sim::lineTooLongReply()
                                         : quintabble::sim::handleLine(session, QByteArray::fromStdString(line));
        std::cout.write(reply.constData(), reply.size());
        std::cout << '\n' << std::flush;
        line.clear();
        tooLong = false;
    };
    // A line longer than the limit is not kept: the rest of it is skipped, it gets an error reply,
    // and the next line is read as usual.
    std::streambuf* input = std::cin.rdbuf();
    for (int c = input->sbumpc(); c != std::char_traits<char>::eof(); c = input->sbumpc()) {
        if (c == '\n') {
            answer();
        } else if (!tooLong) {
            line += static_cast<char>(c);
            if (line.size() > quintabble::sim::kMaxLineBytes) {
                tooLong = true;
                std::string().swap(line);
            }
        }
    }
    // A last line without a line end is answered too.
    if (!line.empty() || tooLong) answer();
    return 0;
}
