/*
 * Measures heap use by keeping a running balance of the bytes that the sanitizer allocator reports
 * through its malloc and free hooks while a piece of work runs. The balance, its peak and the
 * on-off switch are atomics shared by the whole process, so measurements must not overlap. Without
 * the sanitizer the function returns empty and does not run the work at all.
 */
#include "testing/allocations.h"

#include <algorithm>
#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define VELM_HAVE_ALLOCATOR_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELM_HAVE_ALLOCATOR_HOOKS 1
#endif
#endif

#if VELM_HAVE_ALLOCATOR_HOOKS
// Entry points of the sanitizer run-time's allocator.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*on_malloc)(const volatile void*, std::size_t),
                                                         void (*on_free)(const volatile void*));
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
#endif

namespace velm::testing {

#if VELM_HAVE_ALLOCATOR_HOOKS
namespace {

std::atomic<bool> g_counting{false};
std::atomic<long long> g_held{0};
std::atomic<long long> g_peak{0};

void on_malloc(const volatile void*, std::size_t size) {
    if (!g_counting) return;
    const long long held = g_held += static_cast<long long>(size);
    long long peak = g_peak;
    // A failed exchange reloads peak, so the loop ends once this or another thread has stored a
    // value at least as high.
    while (held > peak && !g_peak.compare_exchange_weak(peak, held)) {
    }
}

// Blocks older than the measurement count too: freeing an old 100-byte block first takes the
// balance to -100.
void on_free(const volatile void* block) {
    if (g_counting && block != nullptr) g_held -= static_cast<long long>(__sanitizer_get_allocated_size(block));
}

}  // namespace

std::optional<AllocationFigures> allocations_during(const std::function<void()>& work) {
    // The hooks stay for the life of the process; they count only here.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(on_malloc, on_free) != 0;
    if (!installed) return std::nullopt;
    g_held = 0;
    g_peak = 0;
    g_counting = true;
    work();
    g_counting = false;
    return AllocationFigures{static_cast<std::size_t>(std::max(0LL, g_peak.load())), g_held.load()};
}
#else
std::optional<AllocationFigures> allocations_during(const std::function<void()>&) { return std::nullopt; }
#endif

}  // namespace velm::testing
