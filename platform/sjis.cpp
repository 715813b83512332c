#include "platform/sjis.h"

#include <iconv.h>

#include <cerrno>
#include <string>
#include <unordered_map>

#include "platform/failure.h"

namespace pf {
namespace {

bool is_ascii(std::string_view s) {
    for (unsigned char c : s) {
        if (c >= 0x80) return false;
    }
    return true;
}

// One converter per direction and thread; iconv_t is not reentrant.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts one piece; false when the input has an unconvertible or
    // broken sequence at the returned offset.
    bool convert(std::string_view in, std::string& out, std::size_t& bad_at) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) return false;
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in.data());
        std::size_t src_left = in.size();
        char buf[256];
        while (src_left > 0) {
            char* dst = buf;
            std::size_t dst_left = sizeof buf;
            std::size_t r = iconv(cd_, &src, &src_left, &dst, &dst_left);
            out.append(buf, static_cast<std::size_t>(dst - buf));
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                bad_at = in.size() - src_left;
                return false;
            }
        }
        char* dst = buf;
        std::size_t dst_left = sizeof buf;
        iconv(cd_, nullptr, nullptr, &dst, &dst_left);
        out.append(buf, static_cast<std::size_t>(dst - buf));
        return true;
    }

private:
    iconv_t cd_;
};

Converter& to_sjis() {
    thread_local Converter c("CP932", "UTF-8");
    return c;
}
Converter& to_utf8() {
    thread_local Converter c("UTF-8", "CP932");
    return c;
}

}  // namespace

bool utf8_to_sjis(std::string_view utf8, std::string& out) {
    out.clear();
    if (is_ascii(utf8)) {
        out.assign(utf8);
        return true;
    }
    // Lesson texts are assigned over and over; convert each literal once.
    thread_local std::unordered_map<std::string, std::string> cache;
    std::string key(utf8);
    if (auto it = cache.find(key); it != cache.end()) {
        out = it->second;
        return true;
    }
    std::size_t bad = 0;
    if (!to_sjis().convert(utf8, out, bad)) return false;
    if (cache.size() > 20000) cache.clear();
    cache.emplace(std::move(key), out);
    return true;
}

std::string sjis_to_utf8(std::string_view sjis) {
    if (is_ascii(sjis)) return std::string(sjis);
    std::string out;
    std::size_t pos = 0;
    while (pos < sjis.size()) {
        std::size_t bad = 0;
        std::string piece;
        if (to_utf8().convert(sjis.substr(pos), piece, bad)) {
            out += piece;
            break;
        }
        out += piece;
        out += "\xEF\xBF\xBD";  // U+FFFD
        pos += bad + 1;
    }
    return out;
}

Sjis::Sjis(const char* utf8) : Sjis(std::string_view(utf8 ? utf8 : "")) {}

Sjis::Sjis(std::string_view utf8) {
    if (!utf8_to_sjis(utf8, bytes_)) {
        throw Failure(0, ErrorCode::IllegalFunctionCall, "text has no CP932 form: " + std::string(utf8));
    }
}

Sjis Sjis::from_bytes(std::string bytes) {
    Sjis s;
    s.bytes_ = std::move(bytes);
    return s;
}

std::string Sjis::utf8() const { return sjis_to_utf8(bytes_); }

}  // namespace pf
