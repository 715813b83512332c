// PF_CHECK(cond, what): a rule of our own code that must hold.  The debug and
// sanitizer builds (PF_CHECKS=1) abort with the place and the rule when it
// does not; elsewhere the condition is compiled but never evaluated, so a
// check costs nothing there.
#pragma once

#if PF_CHECKS
#include <cstdio>
#include <cstdlib>

namespace pf {
[[noreturn]] inline void check_failed(const char* cond, const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", file, line, what, cond);
    std::abort();
}
}  // namespace pf

#define PF_CHECK(cond, what) ((cond) ? static_cast<void>(0) : ::pf::check_failed(#cond, what, __FILE__, __LINE__))
#else
#define PF_CHECK(cond, what) static_cast<void>(sizeof(!(cond)))
#endif
