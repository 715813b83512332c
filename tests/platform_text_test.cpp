// Text and number operations on CP932 text: byte-wise against character-wise
// counting, number <-> text, and the checked conversions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/failure.h"
#include "platform/text_ops.h"

namespace {

using pf::Sjis;

// Two-byte kanji and kana, one-byte ASCII and half-width katakana mixed:
// "aあﾀbい" is 1+2+1+1+2 = 7 bytes, 5 characters.
const Sjis kMixed("aあﾀbい");

TEST(PlatformText, HalfWidthKatakanaIsOneByte) {
    EXPECT_EQ(Sjis("ﾀ").size(), 1u);
    EXPECT_EQ(Sjis("ﾝ").size(), 1u);
    EXPECT_EQ(Sjis("ｺﾞｼｯｸ").size(), 5u);
    EXPECT_EQ(Sjis("ゴシック").size(), 8u);
    EXPECT_EQ(pf::PF_LEN(kMixed), 7);
    EXPECT_EQ(pf::PF_KLEN(kMixed), 5);
    EXPECT_EQ(pf::PF_KLEN(Sjis("ﾀ1/2ﾀ")), 5);
    EXPECT_EQ(pf::PF_KLEN(Sjis()), 0);
}

struct CutCase {
    const char* what;
    Sjis got;
    const char* want;  // UTF-8
};

TEST(PlatformText, CharacterWisePartsNeverSplitATwoByteCharacter) {
    const CutCase cases[] = {
        {"KLEFT 2", pf::PF_KLEFT(kMixed, 2), "aあ"},
        {"KLEFT 0", pf::PF_KLEFT(kMixed, 0), ""},
        {"KLEFT past end", pf::PF_KLEFT(kMixed, 99), "aあﾀbい"},
        {"KRIGHT 1", pf::PF_KRIGHT(kMixed, 1), "い"},
        {"KRIGHT 3", pf::PF_KRIGHT(kMixed, 3), "ﾀbい"},
        {"KRIGHT 0", pf::PF_KRIGHT(kMixed, 0), ""},
        {"KRIGHT past start", pf::PF_KRIGHT(kMixed, 9), "aあﾀbい"},
        {"KMID 2,1", pf::PF_KMID(kMixed, 2, 1), "あ"},
        {"KMID 3,2", pf::PF_KMID(kMixed, 3, 2), "ﾀb"},
        {"KMID 2 rest", pf::PF_KMID(kMixed, 2), "あﾀbい"},
        {"KMID past end", pf::PF_KMID(kMixed, 6), ""},
        {"KMID start 0 as 1", pf::PF_KMID(kMixed, 0, 1), "a"},
        {"KMID fractional", pf::PF_KMID(kMixed, 2.7f, 1.9f), "あ"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.utf8(), c.want) << c.what;
}

TEST(PlatformText, ByteWisePartsCountBytes) {
    const Sjis ab("あb");  // 0x82 0xA0 'b'
    const CutCase cases[] = {
        {"LEFT 2", pf::PF_LEFT(kMixed, 3), "aあ"},
        {"RIGHT 3", pf::PF_RIGHT(kMixed, 3), "bい"},
        {"RIGHT 0", pf::PF_RIGHT(kMixed, 0), ""},
        {"MID 4,1", pf::PF_MID(kMixed, 4, 1), "ﾀ"},
        {"MID 4 rest", pf::PF_MID(kMixed, 4), "ﾀbい"},
        {"MID past end", pf::PF_MID(kMixed, 8, 1), ""},
        {"MID 3 of あb", pf::PF_MID(ab, 3, 1), "b"},
        {"clock hours", pf::PF_LEFT(Sjis("12:34:56"), 2), "12"},
        {"clock minutes", pf::PF_MID(Sjis("12:34:56"), 4, 2), "34"},
        {"clock seconds", pf::PF_RIGHT(Sjis("12:34:56"), 2), "56"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got.utf8(), c.want) << c.what;
    // A byte cut may split a character: the trail byte alone.
    EXPECT_EQ(pf::PF_MID(ab, 2, 1).bytes(), std::string("\xA0"));
    EXPECT_EQ(pf::PF_LEFT(ab, 1).bytes(), std::string("\x82"));
}

TEST(PlatformText, Searches) {
    struct Case {
        const char* what;
        float got, want;
    } cases[] = {
        {"INSTR bytes", pf::PF_INSTR(kMixed, Sjis("ﾀ")), 4},
        {"INSTR two-byte", pf::PF_INSTR(kMixed, Sjis("い")), 6},
        {"INSTR missing", pf::PF_INSTR(kMixed, Sjis("z")), 0},
        {"INSTR from", pf::PF_INSTR(2, Sjis("a/b/c"), Sjis("/")), 2},
        {"INSTR from later", pf::PF_INSTR(3, Sjis("a/b/c"), Sjis("/")), 4},
        {"INSTR from past end", pf::PF_INSTR(9, Sjis("a/b"), Sjis("/")), 0},
        {"KINSTR chars", pf::PF_KINSTR(kMixed, Sjis("ﾀ")), 3},
        {"KINSTR two-byte", pf::PF_KINSTR(kMixed, Sjis("い")), 5},
        {"KINSTR from", pf::PF_KINSTR(4, kMixed, Sjis("い")), 5},
        {"KINSTR missing", pf::PF_KINSTR(kMixed, Sjis("z")), 0},
        {"KINSTR from past end", pf::PF_KINSTR(6, kMixed, Sjis("い")), 0},
        // "ア" is 0x83 0x41: its trail byte is "A" but "A" is not in the text.
        {"KINSTR no trail-byte match", pf::PF_KINSTR(Sjis("アB"), Sjis("A")), 0},
        {"INSTR finds a trail byte", pf::PF_INSTR(Sjis("アB"), Sjis("A")), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(PlatformText, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        float want;
    } cases[] = {
        {"09", 9},     {"-6", -6},    {".5", 0.5f},   {"1.0", 1},     {"3/4", 3},     {"", 0},
        {" 12", 12},   {"abc", 0},    {"-", 0},       {".", 0},       {"12ab", 12},   {"-0.25", -0.25f},
        {"1e2", 100},  {"1e", 1},     {"+7", 7},      {"06", 6},      {" 5 6", 5},    {"1/0", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::PF_VAL(Sjis(c.text)), c.want) << '"' << c.text << '"';
    // Overlong exponents saturate instead of becoming infinite.
    EXPECT_EQ(pf::PF_VAL(Sjis("1e99")), std::numeric_limits<float>::max());
}

TEST(PlatformText, StrLeadsWithABlankOrAMinus) {
    struct Case {
        float v;
        const char* want;
    } cases[] = {
        {0, " 0"},          {-0.0f, " 0"},       {9, " 9"},           {123, " 123"},
        {-6, "-6"},         {1.0f, " 1"},        {0.5f, " 0.5"},      {-0.25f, "-0.25"},
        {1.5f, " 1.5"},     {0.1f, " 0.1"},      {1.0f / 3, " 0.3333333"}, {2.0f / 3, " 0.6666667"},
        {123.456f, " 123.456"}, {1e-5f, " 1e-05"}, {1e20f, " 1e+20"}, {16777216, " 16777216"},
    };
    for (const auto& c : cases) EXPECT_EQ(pf::PF_STR(c.v).utf8(), c.want) << c.v;
    // The sign is the first character.
    EXPECT_EQ(pf::PF_LEFT(pf::PF_STR(42), 1).utf8(), " ");
    EXPECT_EQ(pf::PF_LEFT(pf::PF_STR(-42), 1).utf8(), "-");
    // Text and back gives the number for the values the lessons show.
    for (float v : {0.5f, -2.25f, 36.0f, 1.0f / 3}) EXPECT_FLOAT_EQ(pf::PF_VAL(pf::PF_STR(v)), v);
}

TEST(PlatformText, IntAndAtn) {
    EXPECT_EQ(pf::PF_INT(2.9f), 2);
    EXPECT_EQ(pf::PF_INT(-2.1f), -3);
    EXPECT_EQ(pf::PF_INT(-2.0f), -2);
    EXPECT_FLOAT_EQ(pf::PF_ATN(1), 3.14159265f / 4);
    EXPECT_GT(pf::PF_ATN(1e30f), 1.57f);
}

template <typename F>
void expect_failure(F f, pf::ErrorCode code, int line) {
    try {
        f();
        ADD_FAILURE() << "no failure";
    } catch (const pf::Failure& e) {
        EXPECT_EQ(e.code(), static_cast<std::int16_t>(code));
        EXPECT_EQ(e.place(), line);
    }
}

TEST(PlatformText, ConversionsToInt32) {
    struct Case {
        float v;
        std::int32_t want;
    } cases[] = {{2.5f, 3}, {-2.5f, -3}, {2.4f, 2}, {-0.4f, 0}, {7, 7}, {2147483520.0f, 2147483520}};
    for (const auto& c : cases) EXPECT_EQ(pf::PF_TO_INT32(c.v), c.want) << c.v;

    // Out of range or not a number: an overflow failure at the caller's line.
    for (float bad : {2147483648.0f, -2147483904.0f, 1e20f, std::numeric_limits<float>::infinity(),
                      std::numeric_limits<float>::quiet_NaN()}) {
        expect_failure([&] { pf::PF_TO_INT32(bad); }, pf::ErrorCode::Overflow, __LINE__);
    }
    EXPECT_EQ(pf::to_int_saturated(1e20f), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(pf::to_int_saturated(-1e20f), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(pf::to_int_saturated(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(PlatformText, CheckedDivision) {
    EXPECT_EQ(pf::DIV(3, 4), 0.75f);
    EXPECT_EQ(pf::DIV(-1, 8), -0.125f);
    expect_failure([] { pf::DIV(1, 0); }, pf::ErrorCode::DivisionByZero, __LINE__);
    expect_failure([] { pf::DIV(0, -0.0f); }, pf::ErrorCode::DivisionByZero, __LINE__);
    expect_failure([] { pf::PF_CHECK_ZERO_DIVISOR(0); }, pf::ErrorCode::DivisionByZero, __LINE__);
    EXPECT_NO_THROW(pf::PF_CHECK_ZERO_DIVISOR(1e-30f));
}

TEST(PlatformText, ChrAndAsc) {
    EXPECT_EQ(pf::PF_CHR(65).utf8(), "A");
    EXPECT_EQ(pf::PF_ASC(Sjis("A")), 65);
    EXPECT_EQ(pf::PF_ASC(Sjis("あ")), 0x82);
    expect_failure([] { pf::PF_CHR(256); }, pf::ErrorCode::IllegalFunctionCall, __LINE__);
    expect_failure([] { pf::PF_ASC(Sjis()); }, pf::ErrorCode::IllegalFunctionCall, __LINE__);
}

}  // namespace
