#pragma once

// Free lists of element-sized blocks. A project holds thousands of elements
// of a few sizes; loading one frees the old project's elements and makes as
// many new ones. Handed straight to malloc, the blocks of about a kilobyte
// fall into its sorted bins and every request makes it merge and sort the
// megabytes just freed. Blocks kept here by size are reused as they are.

#include <cstddef>

class ElementPool
{
public:
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer must see each element's memory freed.
    static constexpr bool Enabled = false;
#else
    static constexpr bool Enabled = true;
#endif

    // A block of at least size bytes; throws std::bad_alloc like new.
    static void *allocate(std::size_t size);
    // Gives back a block from allocate of the same size.
    static void release(void *block, std::size_t size) noexcept;
    // The bytes of the blocks kept for reuse.
    static std::size_t keptBytes() noexcept;
};
