#pragma once

#include <atomic>

// The test binary replaces the global allocation functions so that a test can
// count heap allocations made by the code under test on the calling thread.
namespace allocation_counter
{
class Scope
{
public:
    Scope();
    ~Scope();
    long count() const;

private:
    long start;
};
} // namespace allocation_counter
