#include "platform/text_ops.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace pf {
namespace {

// A count argument as a whole number, never negative.
std::size_t count_arg(float n) {
    if (!(n > 0)) return 0;
    if (n > 1e9f) return static_cast<std::size_t>(1e9);
    return static_cast<std::size_t>(std::floor(n));
}

// Start offsets of each character.
std::vector<std::size_t> char_starts(const std::string& b) {
    std::vector<std::size_t> starts;
    std::size_t i = 0;
    while (i < b.size()) {
        starts.push_back(i);
        i += (is_lead_byte(static_cast<unsigned char>(b[i])) && i + 1 < b.size()) ? 2 : 1;
    }
    return starts;
}

Sjis bytes_sub(const std::string& b, std::size_t from, std::size_t n) {
    if (from >= b.size()) return {};
    return Sjis::from_bytes(b.substr(from, n));
}

}  // namespace

float PF_LEN(const Sjis& s) { return static_cast<float>(s.size()); }

Sjis PF_LEFT(const Sjis& s, float n) { return bytes_sub(s.bytes(), 0, count_arg(n)); }

Sjis PF_RIGHT(const Sjis& s, float n) {
    std::size_t k = count_arg(n);
    if (k >= s.size()) return s;
    return bytes_sub(s.bytes(), s.size() - k, k);
}

Sjis PF_MID(const Sjis& s, float start) { return PF_MID(s, start, 1e9f); }

Sjis PF_MID(const Sjis& s, float start, float n) {
    std::size_t st = count_arg(start);
    if (st < 1) st = 1;
    return bytes_sub(s.bytes(), st - 1, count_arg(n));
}

float PF_INSTR(const Sjis& s, const Sjis& find) { return PF_INSTR(1, s, find); }

float PF_INSTR(float start, const Sjis& s, const Sjis& find) {
    std::size_t st = count_arg(start);
    if (st < 1) st = 1;
    if (st > s.size() + 1) return 0;
    if (find.empty()) return st <= s.size() ? static_cast<float>(st) : 0.0f;
    auto pos = s.bytes().find(find.bytes(), st - 1);
    return pos == std::string::npos ? 0.0f : static_cast<float>(pos + 1);
}

float PF_KLEN(const Sjis& s) { return static_cast<float>(char_starts(s.bytes()).size()); }

Sjis PF_KLEFT(const Sjis& s, float n) { return PF_KMID(s, 1, n); }

Sjis PF_KRIGHT(const Sjis& s, float n) {
    auto starts = char_starts(s.bytes());
    std::size_t k = count_arg(n);
    if (k == 0) return {};
    if (k >= starts.size()) return s;
    return bytes_sub(s.bytes(), starts[starts.size() - k], std::string::npos);
}

Sjis PF_KMID(const Sjis& s, float start) { return PF_KMID(s, start, 1e9f); }

Sjis PF_KMID(const Sjis& s, float start, float n) {
    auto starts = char_starts(s.bytes());
    std::size_t st = count_arg(start);
    if (st < 1) st = 1;
    std::size_t k = count_arg(n);
    if (st > starts.size() || k == 0) return {};
    std::size_t from = starts[st - 1];
    std::size_t last = st - 1 + k;
    std::size_t to = last >= starts.size() ? s.size() : starts[last];
    return bytes_sub(s.bytes(), from, to - from);
}

float PF_KINSTR(const Sjis& s, const Sjis& find) { return PF_KINSTR(1, s, find); }

float PF_KINSTR(float start, const Sjis& s, const Sjis& find) {
    // Matches only at character boundaries, so a trail byte never matches.
    auto starts = char_starts(s.bytes());
    std::size_t st = count_arg(start);
    if (st < 1) st = 1;
    for (std::size_t c = st - 1; c < starts.size(); ++c) {
        if (s.bytes().compare(starts[c], find.size(), find.bytes()) == 0) return static_cast<float>(c + 1);
    }
    return 0;
}

Sjis PF_CHR(float code, std::source_location where) {
    std::int32_t c = PF_TO_INT32(code, where);
    if (c < 0 || c > 255) throw Failure(where, ErrorCode::IllegalFunctionCall, "CHR of " + std::to_string(c));
    return Sjis::from_bytes(std::string(1, static_cast<char>(c)));
}

float PF_ASC(const Sjis& s, std::source_location where) {
    if (s.empty()) throw Failure(where, ErrorCode::IllegalFunctionCall, "ASC of empty text");
    return static_cast<float>(s.byte(0));
}

float PF_VAL(const Sjis& s) {
    const std::string& b = s.bytes();
    std::size_t i = 0;
    while (i < b.size() && (b[i] == ' ' || b[i] == '\t')) ++i;
    std::string num;
    if (i < b.size() && (b[i] == '-' || b[i] == '+')) num += b[i++];
    bool digits = false;
    while (i < b.size() && b[i] >= '0' && b[i] <= '9') { num += b[i++]; digits = true; }
    if (i < b.size() && b[i] == '.') {
        num += b[i++];
        while (i < b.size() && b[i] >= '0' && b[i] <= '9') { num += b[i++]; digits = true; }
    }
    if (!digits) return 0;
    if (i < b.size() && (b[i] == 'e' || b[i] == 'E')) {
        std::size_t j = i + 1;
        std::string ex = "e";
        if (j < b.size() && (b[j] == '-' || b[j] == '+')) ex += b[j++];
        bool exdigits = false;
        while (j < b.size() && b[j] >= '0' && b[j] <= '9') { ex += b[j++]; exdigits = true; }
        if (exdigits) num += ex;
    }
    double v = std::strtod(num.c_str(), nullptr);
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
    return static_cast<float>(v);
}

Sjis PF_STR(float v) {
    char buf[64];
    if (std::isnan(v)) return Sjis::from_bytes(" NaN");
    if (std::isinf(v)) return Sjis::from_bytes(v < 0 ? "-Inf" : " Inf");
    if (v == 0) v = 0;  // no "-0"
    if (v == std::floor(v) && std::fabs(v) < 1e16f) {
        std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
        std::string t(buf);
        auto e = t.find('e');
        std::string mant = e == std::string::npos ? t : t.substr(0, e);
        std::string exp = e == std::string::npos ? "" : t.substr(e);
        if (mant.find('.') != std::string::npos) {
            while (!mant.empty() && mant.back() == '0') mant.pop_back();
            if (!mant.empty() && mant.back() == '.') mant.pop_back();
        }
        std::snprintf(buf, sizeof buf, "%s%s", mant.c_str(), exp.c_str());
    }
    std::string out = buf;
    if (out[0] != '-') out = " " + out;
    return Sjis::from_bytes(out);
}

float PF_INT(float v) { return std::floor(v); }
float PF_ATN(float v) { return std::atan(v); }
float PF_POW(float a, float b) { return std::pow(a, b); }

std::int32_t PF_TO_INT32(float v, std::source_location where) {
    if (std::isnan(v)) throw Failure(where, ErrorCode::Overflow, "conversion of NaN");
    double r = std::round(static_cast<double>(v));
    if (r < -2147483648.0 || r > 2147483647.0) throw Failure(where, ErrorCode::Overflow, "conversion out of range");
    return static_cast<std::int32_t>(r);
}

std::int32_t to_int_saturated(float v) {
    if (std::isnan(v)) return 0;
    double r = std::round(static_cast<double>(v));
    if (r <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    if (r >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(r);
}

void PF_CHECK_ZERO_DIVISOR(float d, std::source_location where) {
    if (d == 0) throw Failure(where, ErrorCode::DivisionByZero, "division by zero");
}

float DIV(float a, float b, std::source_location where) {
    PF_CHECK_ZERO_DIVISOR(b, where);
    return a / b;
}

}  // namespace pf
