#pragma once

#include <atomic>

// The test binary sees every heap allocation made on the calling thread, so a
// test can count those of the code under test: operator new in all its forms
// and the C functions (malloc, calloc, realloc, memalign, posix_memalign,
// aligned_alloc, valloc, pvalloc) that libraries such as FFTW call directly.
namespace allocation_counter
{
// False only on a plain build outside glibc, where just operator new is counted.
extern const bool countsCFunctions;

class Scope
{
public:
    Scope();
    ~Scope();
    long count() const;

private:
    long start;
};

// While it lives, the C functions on the calling thread let `succeeding` calls
// through, then fail the next `failing` ones as out of memory (operator new is
// left alone), so a test can see how code copes when a library such as FFTW
// cannot allocate. Only where countsCFunctions is true.
class FailingCFunctions
{
public:
    FailingCFunctions (long succeeding, long failing);
    ~FailingCFunctions();
};
} // namespace allocation_counter
