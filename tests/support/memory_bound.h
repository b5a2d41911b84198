#pragma once
// Runs a piece of work in a child process whose address space may grow by at
// most a given amount, so a test sees an allocation that a damaged input
// would make even where the system would grant it.
#include <cstddef>
#include <functional>

// True when work finished inside the bound (an allocation past it throws
// std::bad_alloc or fails, and the child reports that). Under the
// sanitizers, which reserve huge address ranges of their own, the work runs
// unbounded in the test process and their allocator checks stand in.
bool RunsWithinMemory(std::size_t extraBytes, const std::function<void()>& work);
