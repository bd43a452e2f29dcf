#include "platform/frame_pool.h"

#include <array>
#include <new>
#include <utility>

namespace quintabble {

#if defined(__SANITIZE_ADDRESS__)
void* detail::allocateFrame(std::size_t size) { return ::operator new(size); }
void detail::freeFrame(void* frame, std::size_t) noexcept { ::operator delete(frame); }
#else
namespace {

// Frames are kept by size in steps of 64 bytes, up to this size; larger ones come and go from the
// heap each time.
constexpr std::size_t kStep = 64;
constexpr std::size_t kLargestKept = 4096;

struct Free {
    Free* next;
};
constexpr std::size_t classOf(std::size_t size) { return (size + kStep - 1) / kStep; }

// The freed frames of this thread, by size class. A plain array, so that taking and giving a
// frame is a load and a store with no check that the thread's objects are built.
thread_local std::array<Free*, kLargestKept / kStep + 1> t_free{};
// Set once the frames kept have gone back to the heap as the thread ends: frames freed later
// still (by objects that outlive the pool) go straight back to the heap too.
thread_local bool t_poolGone = false;

// Returns this thread's kept frames to the heap when the thread ends. Made when the thread first
// takes a frame from the heap, before any frame can be kept.
struct PoolCleanup {
    ~PoolCleanup() {
        t_poolGone = true;
        for (Free*& list : t_free) {
            while (list) ::operator delete(std::exchange(list, list->next));
        }
    }
};
thread_local PoolCleanup t_cleanup;

void* takeFromHeap(std::size_t size) {
    [[maybe_unused]] PoolCleanup& cleanup = t_cleanup; // registers the cleanup on first use
    return ::operator new(classOf(size) * kStep);
}

} // namespace

void* detail::allocateFrame(std::size_t size) {
    if (size > kLargestKept || t_poolGone) return ::operator new(size);
    Free*& list = t_free[classOf(size)];
    if (!list) return takeFromHeap(size);
    return std::exchange(list, list->next);
}
void detail::freeFrame(void* frame, std::size_t size) noexcept {
    if (size > kLargestKept || t_poolGone) return ::operator delete(frame);
    Free*& list = t_free[classOf(size)];
    // A frame made on another thread may be the first this one keeps.
    if (!list) [[maybe_unused]]
        PoolCleanup& cleanup = t_cleanup;
    list = ::new (frame) Free{list};
}
#endif

} // namespace quintabble
