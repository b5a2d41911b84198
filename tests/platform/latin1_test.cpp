// Text crossing into SDL (titles, message boxes, typed text) and back.
#include <gtest/gtest.h>

#include <string>

#include "platform/latin1.h"

TEST(Latin1Text, TrademarkSignCrossesBothWays) {
  struct Case {
    std::string Latin1, Utf8;
  } cases[] = {
      {"Zolt", "Zolt"},
      {"\xc4rger \xdf", "\xc3\x84rger \xc3\x9f"},
      {"engine!\x99", "engine!\xe2\x84\xa2"},  // byte 153 is the trademark sign the fonts draw
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Latin1ToUtf8(c.Latin1), c.Utf8) << c.Latin1;
    EXPECT_EQ(Utf8ToLatin1(c.Utf8), c.Latin1) << c.Latin1;
  }
  EXPECT_EQ(Utf8ToLatin1("\xc2\x99\xe2\x82\xac!"), "!");  // the control character 153 and the euro sign have no byte
}
