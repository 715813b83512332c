// Code page 932 byte strings.
//
// The lessons work on CP932 bytes so that byte-wise and character-wise text
// operations mean what they say.  Source literals are UTF-8 and are converted
// on the way in; text goes back to UTF-8 only where it reaches pango, a display
// list or a test message.
#pragma once

#include <compare>
#include <cstddef>
#include <string>
#include <string_view>

namespace pf {

class Sjis {
public:
    Sjis() = default;
    // From a UTF-8 literal or string.  Characters with no CP932 form are a
    // failure (they can only come from our own source).
    Sjis(const char* utf8);  // NOLINT(google-explicit-constructor)
    Sjis(std::string_view utf8);  // NOLINT(google-explicit-constructor)
    Sjis(const std::string& utf8) : Sjis(std::string_view(utf8)) {}  // NOLINT

    static Sjis from_bytes(std::string bytes);
    static Sjis from_utf8(std::string_view utf8) { return Sjis(utf8); }

    const std::string& bytes() const { return bytes_; }
    std::string utf8() const;

    bool empty() const { return bytes_.empty(); }
    std::size_t size() const { return bytes_.size(); }
    unsigned char byte(std::size_t i) const { return static_cast<unsigned char>(bytes_[i]); }

    Sjis& operator+=(const Sjis& o) { bytes_ += o.bytes_; return *this; }
    friend Sjis operator+(Sjis a, const Sjis& b) { a += b; return a; }
    friend Sjis operator+(Sjis a, const char* b) { a += Sjis(b); return a; }
    friend Sjis operator+(const char* a, const Sjis& b) { Sjis r(a); r += b; return r; }

    friend bool operator==(const Sjis& a, const Sjis& b) { return a.bytes_ == b.bytes_; }
    friend bool operator==(const Sjis& a, const char* b) { return a == Sjis(b); }
    friend auto operator<=>(const Sjis& a, const Sjis& b) { return a.bytes_ <=> b.bytes_; }

private:
    std::string bytes_;
};

// True when b is the first byte of a two-byte CP932 character.
inline bool is_lead_byte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }

// CP932 <-> UTF-8 for whole strings.  Bytes that do not form a character
// come back as U+FFFD rather than failing: this path only feeds output.
std::string sjis_to_utf8(std::string_view sjis);
// Returns false when some character has no CP932 form.
bool utf8_to_sjis(std::string_view utf8, std::string& out);

}  // namespace pf
