#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{
// Per thread: only allocations of the thread under test count, not those of
// JUCE's own background threads.
thread_local long allocations = 0;

void* allocate (std::size_t size)
{
    ++allocations;

    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { ++allocations; return std::malloc (size == 0 ? 1 : size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { ++allocations; return std::malloc (size == 0 ? 1 : size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }

namespace allocation_counter
{
Scope::Scope() : start (allocations) {}
Scope::~Scope() = default;
long Scope::count() const { return allocations - start; }
} // namespace allocation_counter
