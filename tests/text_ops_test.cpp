#include <gtest/gtest.h>
#include "platform/text_ops.h"
TEST(TextOps, Placeholder) { EXPECT_EQ(pf::PF_LEN(pf::Sjis("あa")), 3); }
TEST(TextOps, RightPartOfNoCharacters) {
    EXPECT_TRUE(pf::PF_KRIGHT(pf::Sjis("あa"), 0).empty());
    EXPECT_EQ(pf::PF_KRIGHT(pf::Sjis("あa"), 1), pf::Sjis("a"));
}
