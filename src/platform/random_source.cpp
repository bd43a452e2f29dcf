#include "platform/random_source.h"

#include <chrono>

namespace quintabble {

SeededRandom::SeededRandom() { reseedFromTimeOfDay(); }

void SeededRandom::reseedFromTimeOfDay() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    m_engine.seed(static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(since).count()));
}

double SeededRandom::next() {
    // 53 random bits: exactly representable, always below 1.
    return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
}

double ReplayRandom::next() {
    if (m_position >= m_values.size()) {
        m_exhausted = true;
        return 0.0;
    }
    return m_values[m_position++];
}

} // namespace quintabble
