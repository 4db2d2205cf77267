#include "support/AllocationCounter.h"

#include <cstdlib>
#include <new>

#if defined(__has_feature)
 #if __has_feature(thread_sanitizer)
  #define DORVALIN_THREAD_SANITIZER 1
 #endif
#endif

namespace
{
// Per thread: only allocations of the thread under test count, not those of
// JUCE's own background threads.
thread_local long allocations = 0;
} // namespace

#if DORVALIN_THREAD_SANITIZER
 #include <sanitizer/allocator_interface.h>

// The thread sanitizer's runtime defines the allocation functions itself; its
// allocator reports every allocation to this hook instead.
namespace
{
void countAllocation (const volatile void*, std::size_t) { ++allocations; }
void ignoreFree (const volatile void*) {}
const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (countAllocation, ignoreFree);
} // namespace
#else
namespace
{
void* allocate (std::size_t size)
{
    ++allocations;

    if (auto* p = std::malloc (size == 0 ? 1 : size))
        return p;

    throw std::bad_alloc();
}
} // namespace

// <new> declares sized deallocation only where the compiler enables it.
 #if ! defined(__cpp_sized_deallocation)
void operator delete (void* p, std::size_t) noexcept;
void operator delete[] (void* p, std::size_t) noexcept;
 #endif

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { ++allocations; return std::malloc (size == 0 ? 1 : size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { ++allocations; return std::malloc (size == 0 ? 1 : size); }
void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
#endif

namespace allocation_counter
{
Scope::Scope() : start (allocations) {}
Scope::~Scope() = default;
long Scope::count() const { return allocations - start; }
} // namespace allocation_counter
