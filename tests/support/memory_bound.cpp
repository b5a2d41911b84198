/*
 * Forks a child, caps its address space there and reports through its exit status, so the limit
 * never touches the test process itself.
 */
#include "tests/support/memory_bound.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <new>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The process's address space now, from /proc/self/statm (in pages).
std::size_t AddressSpaceInUse() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long pages = 0;
  if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
  std::fclose(f);
  return static_cast<std::size_t>(pages) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

bool RunsWithinMemory(std::size_t extraBytes, const std::function<void()>& work) {
  if (kSanitized) {
    work();
    return true;
  }
  // Text still buffered would be copied into the child, which could then print it a second time.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return false;
  if (child == 0) {
    // The bound is relative: with 50 MB mapped and 10 MB extra the limit is 60 MB.
    const rlim_t limit = static_cast<rlim_t>(AddressSpaceInUse() + extraBytes);
    const struct rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_AS, &bound) != 0) _exit(3);
    try {
      work();
    } catch (const std::bad_alloc&) {
      _exit(2);
    }
    // _exit skips the exit handlers and stream flushes inherited from the parent.
    _exit(0);
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return false;
  // Death by a signal and the codes 2 and 3 all give false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
