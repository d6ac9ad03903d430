#include "common/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(Utf8Text, FindsTheFirstByteThatIsNoWellFormedCharacter) {
  const struct {
    std::string text;
    std::size_t at;
  } cases[] = {
      {"", 0},
      {"Höhe €", 9},            // all of it well-formed
      {"\xF0\x9F\x9B\xA9", 4},  // a character beyond the first plane
      {"ab\xFC", 2},            // Windows-1252 "ü"
      {"a\xC3", 1},             // cut short
      {"\xC0\xAF", 0},          // overlong "/"
      {"\xE0\x80\xAF", 0},      // overlong, three bytes
      {"x\xED\xA0\x80", 1},     // a surrogate
      {"\xF4\x90\x80\x80", 0},  // beyond U+10FFFF
      {"\xE2\x82x", 0},         // a continuation byte missing
      {"a\x80", 1},             // a lone continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(FirstInvalidUtf8(c.text), c.at) << c.text;
}

}  // namespace
}  // namespace trimmora::testing
