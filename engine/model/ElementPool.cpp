#include "engine/model/ElementPool.h"

#include <array>
#include <mutex>
#include <new>

namespace {

// Sizes are kept in steps of 16 bytes up to kLargest; larger objects are
// rare and go to the system. At most kKeepLimit bytes are held back.
constexpr std::size_t kStep = 16;
constexpr std::size_t kLargest = 4096;
constexpr std::size_t kKeepLimit = std::size_t(64) << 20;

struct FreeBlock
{
    FreeBlock *next;
};

struct Lists
{
    std::mutex mutex; // elements may be made and freed off the main thread
    std::array<FreeBlock *, kLargest / kStep + 1> heads {};
    std::size_t kept = 0;
};

Lists &lists()
{
    // Never destroyed: elements of static owners may be freed after exit
    // began, and the kept blocks stay reachable.
    static Lists *instance = new Lists;
    return *instance;
}

std::size_t slotOf(std::size_t size)
{
    return (size + kStep - 1) / kStep;
}

} // namespace

void *ElementPool::allocate(std::size_t size)
{
    if (ElementPool::Enabled && size <= kLargest) {
        const std::size_t slot = slotOf(size);
        Lists &l = lists();
        {
            const std::lock_guard lock(l.mutex);
            if (FreeBlock *block = l.heads[slot]) {
                l.heads[slot] = block->next;
                l.kept -= slot * kStep;
                return block;
            }
        }
        return ::operator new(slot * kStep);
    }
    return ::operator new(size);
}

void ElementPool::release(void *block, std::size_t size) noexcept
{
    if (!block)
        return;
    if (ElementPool::Enabled && size <= kLargest) {
        const std::size_t slot = slotOf(size);
        Lists &l = lists();
        {
            const std::lock_guard lock(l.mutex);
            if (l.kept + slot * kStep <= kKeepLimit) {
                FreeBlock *freed = static_cast<FreeBlock *>(block);
                freed->next = l.heads[slot];
                l.heads[slot] = freed;
                l.kept += slot * kStep;
                return;
            }
        }
        ::operator delete(block, slot * kStep);
        return;
    }
    ::operator delete(block, size);
}

std::size_t ElementPool::keptBytes() noexcept
{
    Lists &l = lists();
    const std::lock_guard lock(l.mutex);
    return l.kept;
}
