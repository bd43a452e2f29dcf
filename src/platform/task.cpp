/*
 * Keeps this thread's count of live coroutine frames, which promises adjust.
 */
#include "platform/task.h"

namespace quintabble {

thread_local long detail::t_liveFrames = 0;

long liveTaskFrames() { return detail::t_liveFrames; }

} // namespace quintabble
