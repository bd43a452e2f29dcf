#pragma once
// Memory for coroutine frames: the frame pool.
//
// Why a pool: a game makes and drops a few frames of the same few sizes at every step of every
// turn, thousands in a simulated game. Freed frames are kept on this thread, by size, for the next
// one of their size, so taking and giving back a frame is a load and a store instead of a trip to
// the heap. Under AddressSanitizer every frame comes from the heap, so a frame used after it was
// freed is still caught.

#include <cstddef>

namespace quintabble::detail {

void* allocateFrame(std::size_t size);
void freeFrame(void* frame, std::size_t size) noexcept;

} // namespace quintabble::detail
