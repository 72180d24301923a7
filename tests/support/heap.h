#pragma once

#include <malloc.h>
#include <sanitizer/allocator_interface.h>

#include <cstddef>

namespace Testing {

/// What the heap has handed out and not had back, in megabytes, with or without the address sanitizer's heap.
inline double HeapMegabytes() {
#if __has_feature(address_sanitizer)
    const std::size_t bytes = __sanitizer_get_current_allocated_bytes();
#else
    const std::size_t bytes = mallinfo2().uordblks + mallinfo2().hblkhd;
#endif
    return static_cast<double>(bytes) / 1e6;
}

} // namespace Testing
