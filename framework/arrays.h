// Arrays indexed from 0 to their bound inclusive.  An index outside the
// bounds (or one that is not a number) is a failure that ends in the error
// screen, never a stray memory access.
#pragma once

#include <cmath>
#include <source_location>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace fw {

namespace detail {
inline std::size_t checked_index(float i, int bound, std::source_location where) {
    // Fractional indices round to nearest, as the programs' conversions do.
    if (!(std::fabs(i) < 1e9f)) throw pf::Failure(where, pf::ErrorCode::SubscriptOutOfRange, "bad array index");
    long r = std::lround(i);
    if (r < 0 || r > bound) {
        throw pf::Failure(where, pf::ErrorCode::SubscriptOutOfRange,
                          "array index " + std::to_string(r) + " outside 0.." + std::to_string(bound));
    }
    return static_cast<std::size_t>(r);
}
}  // namespace detail

template <typename T>
class Array1 {
public:
    explicit Array1(int bound = 0) { dim(bound); }
    void dim(int bound) {
        bound_ = bound < 0 ? 0 : bound;
        data_.assign(static_cast<std::size_t>(bound_) + 1, T{});
    }
    T& operator()(float i, std::source_location where = std::source_location::current()) {
        return data_[detail::checked_index(i, bound_, where)];
    }
    const T& operator()(float i, std::source_location where = std::source_location::current()) const {
        return data_[detail::checked_index(i, bound_, where)];
    }
    int bound() const { return bound_; }

private:
    int bound_ = 0;
    std::vector<T> data_;
};

template <typename T>
class Array2 {
public:
    Array2(int bound1 = 0, int bound2 = 0) { dim(bound1, bound2); }
    void dim(int bound1, int bound2) {
        b1_ = bound1 < 0 ? 0 : bound1;
        b2_ = bound2 < 0 ? 0 : bound2;
        data_.assign(static_cast<std::size_t>(b1_ + 1) * static_cast<std::size_t>(b2_ + 1), T{});
    }
    T& operator()(float i, float j, std::source_location where = std::source_location::current()) {
        std::size_t a = detail::checked_index(i, b1_, where);
        std::size_t b = detail::checked_index(j, b2_, where);
        return data_[a * static_cast<std::size_t>(b2_ + 1) + b];
    }
    int bound1() const { return b1_; }
    int bound2() const { return b2_; }

private:
    int b1_ = 0, b2_ = 0;
    std::vector<T> data_;
};

}  // namespace fw
