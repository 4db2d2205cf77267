#include "support/AllocationCounter.h"

#include <cerrno>
#include <cstddef>
#include <cstdlib>
#include <new>

// In a sanitizer build this file is compiled without the checks (the runtime
// allocates through the functions below while it sets itself up, before
// instrumented code may run), and DORVALIN_SANITIZED_ALLOCATOR says so.
#if DORVALIN_SANITIZED_ALLOCATOR || defined(__GLIBC__)
 #define DORVALIN_COUNTS_C_FUNCTIONS 1
 #include <malloc.h>
#endif

namespace
{
// Per thread: only allocations of the thread under test count, not those of
// JUCE's own background threads.
thread_local long allocations = 0;

// How many more C-function allocations on this thread succeed before the next
// ones fail as out of memory, and how many of those fail.
thread_local long successesBeforeFailing = 0;
thread_local long failuresLeft = 0;
} // namespace

#if DORVALIN_SANITIZED_ALLOCATOR
 #include <sanitizer/allocator_interface.h>

// The runtime defines operator new and the C functions itself and reports
// allocations to this hook: operator new's always, the C functions' depending
// on the runtime (the thread sanitizer's leaves out the aligned ones), so the
// C functions are wrapped below as well.
namespace
{
void countAllocation (const volatile void*, std::size_t) { ++allocations; }
void ignoreFree (const volatile void*) {}
[[maybe_unused]] const int hooksInstalled = __sanitizer_install_malloc_and_free_hooks (countAllocation, ignoreFree);
} // namespace

// The runtime exports its C functions under these names too, behind weak
// aliases that the wrappers below replace.
 #define DORVALIN_REAL(name) __interceptor_##name
#elif defined(__GLIBC__)
// glibc exports its allocator under these names for a replacement to call.
 #define DORVALIN_REAL(name) __libc_##name
#endif

#if DORVALIN_COUNTS_C_FUNCTIONS
extern "C"
{
void* DORVALIN_REAL (malloc) (std::size_t);
void* DORVALIN_REAL (calloc) (std::size_t, std::size_t);
void* DORVALIN_REAL (realloc) (void*, std::size_t);
void* DORVALIN_REAL (memalign) (std::size_t, std::size_t);
void* DORVALIN_REAL (valloc) (std::size_t);
void* DORVALIN_REAL (pvalloc) (std::size_t);
 #if DORVALIN_SANITIZED_ALLOCATOR
int __interceptor_posix_memalign (void**, std::size_t, std::size_t);
void* __interceptor_aligned_alloc (std::size_t, std::size_t);
 #endif
}

namespace
{
 #if DORVALIN_SANITIZED_ALLOCATOR
int realPosixMemalign (void** result, std::size_t alignment, std::size_t size)
{
    return __interceptor_posix_memalign (result, alignment, size);
}

void* realAlignedAlloc (std::size_t alignment, std::size_t size) { return __interceptor_aligned_alloc (alignment, size); }
 #else
// posix_memalign's contract: the alignment is a power of two and a multiple of
// a pointer's size, and a failure leaves *result alone.
int realPosixMemalign (void** result, std::size_t alignment, std::size_t size)
{
    if (alignment % sizeof (void*) != 0 || alignment == 0 || (alignment & (alignment - 1)) != 0)
        return EINVAL;

    void* p = __libc_memalign (alignment, size);
    if (p == nullptr)
        return ENOMEM;

    *result = p;
    return 0;
}

// glibc's aligned_alloc is its memalign.
void* realAlignedAlloc (std::size_t alignment, std::size_t size) { return __libc_memalign (alignment, size); }
 #endif

// Runs an allocation and counts it once, unless the sanitizer's hook already did;
// or, where a test has made allocations fail, counts it and returns outOfMemory.
template <typename Call, typename Result>
Result countedOnce (Call call, Result outOfMemory)
{
    if (failuresLeft > 0)
    {
        if (successesBeforeFailing == 0)
        {
            --failuresLeft;
            ++allocations;
            errno = ENOMEM;
            return outOfMemory;
        }

        --successesBeforeFailing;
    }

    const long before = allocations;
    const auto result = call();
    if (allocations == before)
        ++allocations;
    return result;
}
} // namespace

// Code such as FFTW allocates with the C functions, not operator new, so
// each is replaced: it counts the call and hands over to the real allocator,
// whose free() releases the block as usual.
extern "C"
{
void* malloc (std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (malloc) (size); }, (void*) nullptr); }
void* calloc (std::size_t count, std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (calloc) (count, size); }, (void*) nullptr); }
void* realloc (void* p, std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (realloc) (p, size); }, (void*) nullptr); }
void* memalign (std::size_t alignment, std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (memalign) (alignment, size); }, (void*) nullptr); }
void* valloc (std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (valloc) (size); }, (void*) nullptr); }
void* pvalloc (std::size_t size) noexcept { return countedOnce ([=] { return DORVALIN_REAL (pvalloc) (size); }, (void*) nullptr); }
void* aligned_alloc (std::size_t alignment, std::size_t size) noexcept { return countedOnce ([=] { return realAlignedAlloc (alignment, size); }, (void*) nullptr); }

int posix_memalign (void** result, std::size_t alignment, std::size_t size) noexcept
{
    return countedOnce ([=] { return realPosixMemalign (result, alignment, size); }, ENOMEM);
}
}
#endif

#if ! DORVALIN_SANITIZED_ALLOCATOR
// Every form of operator new is replaced; each counts and takes its block
// straight from the allocator behind malloc.
namespace
{
 #if defined(__GLIBC__)
void* rawAllocate (std::size_t size) { return __libc_malloc (size); }
void* rawAllocateAligned (std::size_t alignment, std::size_t size) { return __libc_memalign (alignment, size); }
 #else
// Elsewhere only operator new is counted; the C functions are left alone.
void* rawAllocate (std::size_t size) { return std::malloc (size); }

void* rawAllocateAligned (std::size_t alignment, std::size_t size)
{
    void* p = nullptr;
    return posix_memalign (&p, alignment < sizeof (void*) ? sizeof (void*) : alignment, size) == 0 ? p : nullptr;
}
 #endif

void* tryAllocate (std::size_t size) noexcept
{
    ++allocations;
    return rawAllocate (size == 0 ? 1 : size);
}

void* tryAllocateAligned (std::size_t size, std::align_val_t alignment) noexcept
{
    ++allocations;
    return rawAllocateAligned ((std::size_t) alignment, size == 0 ? 1 : size);
}

void* allocate (std::size_t size)
{
    if (auto* p = tryAllocate (size))
        return p;

    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::align_val_t alignment)
{
    if (auto* p = tryAllocateAligned (size, alignment))
        return p;

    throw std::bad_alloc();
}
} // namespace

// <new> declares sized deallocation only where the compiler enables it.
 #if ! defined(__cpp_sized_deallocation)
void operator delete (void* p, std::size_t) noexcept;
void operator delete[] (void* p, std::size_t) noexcept;
void operator delete (void* p, std::size_t, std::align_val_t) noexcept;
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept;
 #endif

void* operator new (std::size_t size) { return allocate (size); }
void* operator new[] (std::size_t size) { return allocate (size); }
void* operator new (std::size_t size, const std::nothrow_t&) noexcept { return tryAllocate (size); }
void* operator new[] (std::size_t size, const std::nothrow_t&) noexcept { return tryAllocate (size); }
void* operator new (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment) { return allocateAligned (size, alignment); }
void* operator new (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return tryAllocateAligned (size, alignment); }
void* operator new[] (std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept { return tryAllocateAligned (size, alignment); }

void operator delete (void* p) noexcept { std::free (p); }
void operator delete[] (void* p) noexcept { std::free (p); }
void operator delete (void* p, std::size_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t) noexcept { std::free (p); }
void operator delete (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept { std::free (p); }
void operator delete (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
void operator delete[] (void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free (p); }
#endif

namespace allocation_counter
{
#if DORVALIN_COUNTS_C_FUNCTIONS
const bool countsCFunctions = true;
#else
const bool countsCFunctions = false;
#endif

Scope::Scope() : start (allocations) {}
Scope::~Scope() = default;
long Scope::count() const { return allocations - start; }

FailingCFunctions::FailingCFunctions (long succeeding, long failing)
{
    successesBeforeFailing = succeeding;
    failuresLeft = failing;
}

FailingCFunctions::~FailingCFunctions() { successesBeforeFailing = failuresLeft = 0; }
} // namespace allocation_counter
