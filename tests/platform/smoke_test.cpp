/*
 * Looks up each font by its embedded name and expects more than 10000 bytes, and null for an
 * unknown name.
 */
#include <gtest/gtest.h>

#include "resources/embedded.h"

TEST(Resources, FontsAreEmbedded) {
  for (const char* name : {"incbin/font.ttf", "incbin/menufont.ttf", "incbin/MenuTitle.ttf"}) {
    const TEmbeddedFile* f = FindEmbeddedFile(name);
    ASSERT_NE(f, nullptr) << name;
    EXPECT_GT(f->Size, 10000u);
  }
  EXPECT_EQ(FindEmbeddedFile("incbin/none"), nullptr);
}
