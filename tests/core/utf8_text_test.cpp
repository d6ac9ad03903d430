#include "common/utf8_text.h"

#include <gtest/gtest.h>

namespace trimmora::testing {
namespace {

TEST(Utf8Text, CountsAndCutsCharactersNotBytes) {
  EXPECT_EQ(Utf8Length("äöü"), 3u);
  EXPECT_EQ(Utf8Length("a²°b€"), 5u);
  EXPECT_EQ(Utf8Length("\xFF\xFE"), 2u);  // malformed bytes count one each
  EXPECT_EQ(FirstChars("äöü", 2), "äö");
  EXPECT_EQ(FirstChars("äöü", 3), "äöü");
  EXPECT_EQ(FirstChars("äöü", 10), "äöü");
  EXPECT_EQ(FirstChars("a²°b", 3), "a²°");
  EXPECT_EQ(FirstChars("abc", 0), "");
}

}  // namespace
}  // namespace trimmora::testing
