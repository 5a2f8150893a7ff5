#pragma once

#include <atomic>

namespace platform {

// A value that one thread writes and another reads: every access is a relaxed atomic
// access, so readers see whole values and the tools see no race. It reads and writes
// like the plain global the screen programs were written against.
template <typename T>
class SharedValue {
public:
    constexpr SharedValue() noexcept : value_(T{}) {}
    constexpr SharedValue(T v) noexcept : value_(v) {}  // NOLINT(google-explicit-constructor)
    SharedValue(const SharedValue& other) noexcept : value_(other.load()) {}
    SharedValue& operator=(const SharedValue& other) noexcept {
        store(other.load());
        return *this;
    }

    T load() const noexcept { return value_.load(std::memory_order_relaxed); }
    void store(T v) noexcept { value_.store(v, std::memory_order_relaxed); }

    operator T() const noexcept { return load(); }  // NOLINT(google-explicit-constructor)
    SharedValue& operator=(T v) noexcept {
        store(v);
        return *this;
    }

    SharedValue& operator+=(T d) noexcept {
        store(static_cast<T>(load() + d));
        return *this;
    }
    SharedValue& operator-=(T d) noexcept {
        store(static_cast<T>(load() - d));
        return *this;
    }
    SharedValue& operator++() noexcept { return *this += T{1}; }
    SharedValue& operator--() noexcept { return *this -= T{1}; }
    T operator++(int) noexcept {
        T old = load();
        store(static_cast<T>(old + 1));
        return old;
    }
    T operator--(int) noexcept {
        T old = load();
        store(static_cast<T>(old - 1));
        return old;
    }

private:
    std::atomic<T> value_;
};

}  // namespace platform
