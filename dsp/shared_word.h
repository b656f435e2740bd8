// A 32- or 64-bit value shared between a setter thread and the streaming thread without a lock.
// Each access is one whole, relaxed atomic load or store: the reader sees either the old or the
// new value, never half of each, and no ordering between two shared words is implied.
#pragma once

#include <atomic>
#include <cstdint>

namespace corvane {

template <class T>
class SharedWord {
    static_assert(sizeof(T) == 4 || sizeof(T) == 8, "shared words are 32- or 64-bit");
    static_assert(std::atomic<T>::is_always_lock_free);

  public:
    constexpr SharedWord(T initial = T{}) noexcept : value_(initial) {}
    SharedWord(const SharedWord&) = delete;
    SharedWord& operator=(const SharedWord&) = delete;

    T Load() const noexcept { return value_.load(std::memory_order_relaxed); }
    void Store(T value) noexcept { value_.store(value, std::memory_order_relaxed); }

  private:
    std::atomic<T> value_;
};

using SharedFloat = SharedWord<float>;
using SharedInt = SharedWord<std::int32_t>;
using SharedDouble = SharedWord<double>;

// Relaxed whole-word access to a 32-bit field that lives inside a plain byte layout (the
// parameter block), where a std::atomic member cannot stand.
template <class T>
T LoadShared(const T& field) noexcept {
    static_assert(sizeof(T) == 4);
    // atomic_ref needs a non-const referent; the load itself does not write.
    return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_relaxed);
}

template <class T>
void StoreShared(T& field, T value) noexcept {
    static_assert(sizeof(T) == 4);
    std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

}  // namespace corvane
