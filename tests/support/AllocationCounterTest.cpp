/*
 * Checks that each way of allocating, whether operator new in its forms, the C allocation
 * functions or a glibc function that allocates inside itself, adds exactly its expected number to
 * allocation_counter's per-thread count. Each table entry pairs an allocating call with the
 * matching release and an expected count. The loop opens a Scope, allocates, reads the count and
 * releases. Entries for C functions are skipped where countsCFunctions is false, since only
 * operator new is counted there.
 */
#include "support/AllocationCounter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <new>

namespace
{
constexpr std::size_t kSize = 100;
// A power of two and a multiple of a pointer's size, as posix_memalign requires; aligned_alloc
// below is asked for this many bytes so its size stays a multiple of the alignment.
constexpr std::size_t kAlignment = 64;
constexpr std::align_val_t kNewAlignment { kAlignment };

// Calls go through a volatile pointer, so the compiler cannot see which
// function runs and leave out an allocation whose block is only freed again.
template <typename Function>
Function* opaque (Function* function)
{
    Function* volatile pointer = function;
    return pointer;
}

// Fits posix_memalign's out-parameter form into the table's void* () shape, giving null when it
// returns an error.
void* posixMemalign()
{
    void* p = nullptr;
    return opaque (&posix_memalign) (&p, kAlignment, kSize) == 0 ? p : nullptr;
}

// The release for every C-function entry; the blocks all come from the real allocator, so free
// hands them back.
void releaseWithFree (void* p) { std::free (p); }
} // namespace

// Every way to allocate is counted once, on the calling thread, whoever calls
// it: the test's own code, or a shared library such as glibc itself (strdup).
TEST (AllocationCounter, CountsEveryAllocationFunctionOnce)
{
    // One way to allocate: the name tags failure messages, cFunction marks entries counted only
    // where C functions are, and allocations is the expected count.
    struct EntryPoint
    {
        const char* name;
        bool cFunction;
        long allocations;
        void* (*allocate)();
        void (*release) (void*);
    };

    using Plain = void* (std::size_t);
    using Aligned = void* (std::size_t, std::align_val_t);
    using PlainNoThrow = void* (std::size_t, const std::nothrow_t&);
    using AlignedNoThrow = void* (std::size_t, std::align_val_t, const std::nothrow_t&);

    // The lambdas capture nothing, so each converts to the plain function pointers EntryPoint
    // holds.
    const EntryPoint entryPoints[] = {
        { "operator new", false, 1, [] { return opaque<Plain> (&::operator new) (kSize); },
          [] (void* p) { ::operator delete (p); } },
        { "operator new[]", false, 1, [] { return opaque<Plain> (&::operator new[]) (kSize); },
          [] (void* p) { ::operator delete[] (p); } },
        { "operator new, nothrow", false, 1, [] { return opaque<PlainNoThrow> (&::operator new) (kSize, std::nothrow); },
          [] (void* p) { ::operator delete (p, std::nothrow); } },
        { "operator new[], nothrow", false, 1, [] { return opaque<PlainNoThrow> (&::operator new[]) (kSize, std::nothrow); },
          [] (void* p) { ::operator delete[] (p, std::nothrow); } },
        { "operator new, aligned", false, 1, [] { return opaque<Aligned> (&::operator new) (kSize, kNewAlignment); },
          [] (void* p) { ::operator delete (p, kNewAlignment); } },
        { "operator new[], aligned", false, 1, [] { return opaque<Aligned> (&::operator new[]) (kSize, kNewAlignment); },
          [] (void* p) { ::operator delete[] (p, kNewAlignment); } },
        { "operator new, aligned nothrow", false, 1,
          [] { return opaque<AlignedNoThrow> (&::operator new) (kSize, kNewAlignment, std::nothrow); },
          [] (void* p) { ::operator delete (p, kNewAlignment, std::nothrow); } },
        { "operator new[], aligned nothrow", false, 1,
          [] { return opaque<AlignedNoThrow> (&::operator new[]) (kSize, kNewAlignment, std::nothrow); },
          [] (void* p) { ::operator delete[] (p, kNewAlignment, std::nothrow); } },
        { "malloc", true, 1, [] { return opaque (&std::malloc) (kSize); }, releaseWithFree },
        { "calloc", true, 1, [] { return opaque (&std::calloc) (kSize, 4); }, releaseWithFree },
        { "realloc of nothing", true, 1, [] { return opaque (&std::realloc) (nullptr, kSize); }, releaseWithFree },
        // The first block comes from malloc.
        { "realloc to a larger block", true, 2, [] { return opaque (&std::realloc) (opaque (&std::malloc) (8), 4 * kSize); },
          releaseWithFree },
        { "memalign", true, 1, [] { return opaque (&memalign) (kAlignment, kSize); }, releaseWithFree },
        { "posix_memalign", true, 1, posixMemalign, releaseWithFree },
        { "aligned_alloc", true, 1, [] { return opaque (&aligned_alloc) (kAlignment, kAlignment); }, releaseWithFree },
        { "valloc", true, 1, [] { return opaque (&valloc) (kSize); }, releaseWithFree },
        { "pvalloc", true, 1, [] { return opaque (&pvalloc) (kSize); }, releaseWithFree },
        { "strdup, allocating inside glibc", true, 1, [] { return (void*) opaque (&strdup) ("counted"); }, releaseWithFree },
    };

    for (const auto& entryPoint : entryPoints)
    {
        if (entryPoint.cFunction && ! allocation_counter::countsCFunctions)
            continue;

        // A fresh Scope per entry, so the count covers only this entry's call and none of the
        // earlier entries' releases.
        allocation_counter::Scope scope;
        void* block = entryPoint.allocate();
        const long counted = scope.count();

        // A null block from a nothrow or C form would still be counted, so this also checks that a
        // block was really made.
        EXPECT_NE (block, nullptr) << entryPoint.name;
        EXPECT_EQ (counted, entryPoint.allocations) << entryPoint.name;
        entryPoint.release (block);
    }
}
