// The one failure of the programs: a place number and an error code.  The
// program's run loop catches it and shows the error screen.
#pragma once

#include <cstdint>
#include <source_location>
#include <stdexcept>
#include <string>

namespace pf {

// The codes follow the classic BASIC numbering, which is what the error
// screen has always shown.
enum class ErrorCode : std::int16_t {
    IllegalFunctionCall = 5,
    Overflow = 6,
    SubscriptOutOfRange = 9,
    DivisionByZero = 11,
};

class Failure : public std::runtime_error {
public:
    Failure(std::int32_t place, ErrorCode code, const std::string& what)
        : std::runtime_error(what), place_(place), code_(code) {}
    Failure(std::source_location where, ErrorCode code, const std::string& what)
        : Failure(static_cast<std::int32_t>(where.line()), code, what) {}

    // The number of the failing statement: the source line of the call that failed.
    std::int32_t place() const { return place_; }
    std::int16_t code() const { return static_cast<std::int16_t>(code_); }

private:
    std::int32_t place_;
    ErrorCode code_;
};

// Thrown when the window is closed or the program ends itself: unwinds to main().
struct ProgramEnd {};

}  // namespace pf
