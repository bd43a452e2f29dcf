// quintabble-sim: the game's engine without a window. Reads one JSON request per line on
// standard input and writes one JSON reply per line on standard output, in order, each flushed
// at once. The protocol is described in docs/engine-tool.md.

#include "sim_protocol.h"

#include <iostream>
#include <string>

int main() {
    std::ios::sync_with_stdio(false);
    quintabble::sim::Session session;
    std::string line;
    while (std::getline(std::cin, line)) {
        const QByteArray reply = quintabble::sim::handleLine(session, QByteArray::fromStdString(line));
        std::cout.write(reply.constData(), reply.size());
        std::cout << '\n' << std::flush;
    }
    return 0;
}
