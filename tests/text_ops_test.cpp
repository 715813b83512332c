#include <gtest/gtest.h>
#include "platform/text_ops.h"
TEST(TextOps, Placeholder) { EXPECT_EQ(pf::PF_LEN(pf::Sjis("あa")), 3); }
