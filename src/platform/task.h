#pragma once
// Task<T>: a lazy, move-only coroutine that owns its frame. Destroying a Task destroys its
// frame and, through the frame, every child Task it is awaiting, so a whole running game can be
// dropped at any pause or wait by destroying its root Task.
//
// Rules that keep g++ 12 out of trouble (it miscompiles some coroutine forms):
//  - co_await only as a whole statement or as `auto v = co_await x;`
//  - no lambdas captured by value and no aggregate temporaries in a co_await statement
//  - coroutine parameters by value; no coroutine lambdas.

#include "platform/frame_pool.h"

#include <coroutine>
#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace quintabble {

// Number of coroutine frames alive right now on this thread; tests check it drops to zero after
// an abandon.
long liveTaskFrames();

namespace detail {
extern thread_local long t_liveFrames;

struct PromiseBase {
    PromiseBase() { ++t_liveFrames; }
    ~PromiseBase() { --t_liveFrames; }
    PromiseBase(const PromiseBase&) = delete;
    PromiseBase& operator=(const PromiseBase&) = delete;

    static void* operator new(std::size_t size) { return allocateFrame(size); }
    static void operator delete(void* frame, std::size_t size) noexcept { freeFrame(frame, size); }

    std::coroutine_handle<> continuation = std::noop_coroutine();
    // Called once when the body has finished, before control goes back to the awaiter.
    // It must not destroy the frame it is called from.
    std::function<void()> onFinished;

    std::suspend_always initial_suspend() noexcept { return {}; }

    class FinalAwaiter {
    public:
        FinalAwaiter() noexcept {}
        bool await_ready() noexcept { return false; }
        template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            if (p.onFinished) {
                auto finished = std::move(p.onFinished);
                finished();
            }
            return p.continuation;
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return FinalAwaiter(); }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <class T> struct Promise : PromiseBase {
    std::optional<T> value;
    template <class U> void return_value(U&& v) { value.emplace(std::forward<U>(v)); }
};

template <> struct Promise<void> : PromiseBase {
    void return_void() noexcept {}
};
} // namespace detail

template <class T = void> class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : m_handle(h) {}
    Task(Task&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { reset(); }

    bool valid() const { return bool(m_handle); }
    bool done() const { return m_handle && m_handle.done(); }
    void reset() {
        if (m_handle) std::exchange(m_handle, {}).destroy();
    }

    // Runs a root task up to its first suspension; `finished` is called when its body ends.
    void start(std::function<void()> finished = {}) {
        m_handle.promise().onFinished = std::move(finished);
        m_handle.resume();
    }

    T result() {
        if constexpr (!std::is_void_v<T>) return std::move(*m_handle.promise().value);
    }

    // Awaiting a child starts it with a plain call; only when it suspends does it learn whom to
    // resume. A child that finishes at once hands back without growing the stack.
    class Awaiter {
    public:
        explicit Awaiter(Handle h) : m_child(h) {}
        bool await_ready() const noexcept { return !m_child || m_child.done(); }
        bool await_suspend(std::coroutine_handle<> parent) {
            m_child.resume();
            if (m_child.done()) return false;
            m_child.promise().continuation = parent;
            return true;
        }
        T await_resume() {
            if constexpr (!std::is_void_v<T>) return std::move(*m_child.promise().value);
        }

    private:
        Handle m_child;
    };
    Awaiter operator co_await() & { return Awaiter(m_handle); }
    Awaiter operator co_await() && { return Awaiter(m_handle); }

private:
    Handle m_handle;
};

} // namespace quintabble
