// Pictures: strips and their frames, flags, locking, handles.
#include "tests/support/embedded_resources.h"
#include "tests/support/screen_fixture.h"

using Images = TScreenTest;

namespace {
// A 3 x 2 sheet of 4 x 2 cells; cell k is coloured 0x10 * (k + 1) in red.
std::shared_ptr<TPixmap> Sheet() {
  auto p = CreatePixmap(12, 4);
  // Cell k sits in column k % 3 and row k / 3. Cell 4, for example, covers x 4 to 7 and y 2 to 3
  // and has red 0x50.
  for (int k = 0; k < 6; ++k)
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) p->WritePixel(k % 3 * 4 + x, k / 3 * 2 + y, 0xFF000000u | (0x10u * (k + 1)) << 16);
  return p;
}
}  // namespace

TEST_F(Images, StripCellsAreCutRowByRowFromTheFirstCell) {
  // Four cells are taken starting with cell 1, so frame f shows cell f + 1, whose red is 0x10 * (f
  // + 2). Frame 2 is cell 3, where the cut moves on to the second row.
  auto strip = LoadAnimImage(Sheet(), 4, 2, 1, 4, 0);
  ASSERT_TRUE(strip);
  EXPECT_EQ(ImageWidth(strip), 4);
  EXPECT_EQ(ImageHeight(strip), 2);
  EXPECT_EQ(ImageFrames(strip), 4);
  for (int f = 0; f < 4; ++f) {
    DrawImage(strip, f * 4, 0, f);
    EXPECT_EQ(ScreenRGB(f * 4 + 3, 1), (0x10u * (f + 2)) << 16) << f;
  }
}

TEST_F(Images, StripsThatDoNotFitAreRefused) {
  EXPECT_FALSE(LoadAnimImage(Sheet(), 4, 2, 2, 5, 0));  // cells 2..6 of 6
  // A cell of 13 pixels is wider than the 12-pixel sheet; the next line asks for cells of no
  // width.
  EXPECT_FALSE(LoadAnimImage(Sheet(), 13, 2, 0, 1, 0));
  EXPECT_FALSE(LoadAnimImage(Sheet(), 0, 2, 0, 1, 0));
  EXPECT_FALSE(LoadAnimImage("no/such/file.png", 4, 2, 0, 1, 0));
  EXPECT_FALSE(LoadImage("no/such/file.png"));
  // Start 5 plus one cell reaches 6, exactly the end of the sheet, and is still accepted.
  EXPECT_TRUE(LoadAnimImage(Sheet(), 4, 2, 5, 1, 0));
}

// The strip has frames 0 and 1, so -1 and 2 are the nearest invalid ones on either side.
TEST_F(Images, NullPictureAndFramesOutOfRangeDrawNothing) {
  auto strip = LoadAnimImage(Sheet(), 4, 2, 0, 2, 0);
  DrawImage(nullptr, 0, 0, 0);
  DrawImage(strip, 0, 0, -1);
  DrawImage(strip, 0, 0, 2);
  EXPECT_TRUE(Filled(0, 0, 8, 4, 0));
  EXPECT_EQ(ImageWidth(nullptr), 0);
}

TEST_F(Images, MaskFlagMakesBlackTransparent) {
  auto p = CreatePixmap(2, 1);
  p->WritePixel(0, 0, 0xFF000000);
  p->WritePixel(1, 0, 0xFF00FF00);
  SetClsColor(0, 0, 255);
  ClearScreen();
  DrawImage(LoadImage(p, MASKEDIMAGE), 0, 0);
  // Without the flag the opaque black pixel is drawn as it is and covers the blue.
  DrawImage(LoadImage(p, 0), 0, 1);
  EXPECT_EQ(ScreenRGB(0, 0), 0x0000FFu);
  EXPECT_EQ(ScreenRGB(1, 0), 0x00FF00u);
  EXPECT_EQ(ScreenRGB(0, 1), 0x000000u);
}

// A load without flags takes the default in force at that moment: the same pixmap is see-through
// the first time and black the second.
TEST_F(Images, DefaultFlagsApplyToAutomaticLoads) {
  auto p = CreatePixmap(1, 1);
  ClearPixmap(p, 0xFF000000);
  SetClsColor(0, 0, 255);
  ClearScreen();
  SetDefaultImageFlags(MASKEDIMAGE);
  EXPECT_EQ(GetDefaultImageFlags(), MASKEDIMAGE);
  DrawImage(LoadImage(p), 0, 0);
  // Also puts the shared setting back to 0.
  SetDefaultImageFlags(0);
  DrawImage(LoadImage(p), 1, 0);
  EXPECT_EQ(ScreenRGB(0, 0), 0x0000FFu);
  EXPECT_EQ(ScreenRGB(1, 0), 0x000000u);
}

// Two pixels scaled by 3 and 2 cover x 5 to 10 and y 4 to 7. The three probes are the first pixels
// past the right, lower and left edges.
TEST_F(Images, ScaleStretchesThePictureFromItsPosition) {
  SetScale(3.0f, 2.0f);
  DrawImage(SolidImage(2, 2, 0xFFFF0000), 5, 4);
  EXPECT_TRUE(Filled(5, 4, 6, 4, 0xFF0000));
  EXPECT_EQ(ScreenRGB(11, 4), 0u);
  EXPECT_EQ(ScreenRGB(5, 8), 0u);
  EXPECT_EQ(ScreenRGB(4, 4), 0u);
}

// The handle scales with the picture: half of 4 is 2, doubled 4, so drawing at 20 starts at 16 and
// ends at 23.
TEST_F(Images, HandleIsPlacedAtTheDrawingPosition) {
  auto img = SolidImage(4, 4, 0xFFFF0000);
  MidHandleImage(img);
  EXPECT_EQ(ImageHandleX(img), 2.0f);
  SetScale(2.0f, 2.0f);
  DrawImage(img, 20, 20);
  EXPECT_TRUE(Filled(16, 16, 8, 8, 0xFF0000));
  EXPECT_EQ(ScreenRGB(15, 20), 0u);
  EXPECT_EQ(ScreenRGB(24, 20), 0u);
}

TEST_F(Images, RotationTurnsAroundTheHandle) {
  auto img = SolidImage(8, 2, 0xFFFF0000);
  // The handle is the middle of the left edge. Unturned, the bar would cover (24, 10), so that
  // pixel staying black shows that the turn took place.
  SetImageHandle(img, 0, 1);
  SetRotation(90.0f);  // clockwise: the bar now points down from (20, 10)
  DrawImage(img, 20, 10);
  EXPECT_EQ(ScreenRGB(20, 14), 0xFF0000u);
  EXPECT_EQ(ScreenRGB(24, 10), 0u);
}

TEST_F(Images, LockedPixelsShowAfterUnlock) {
  auto img = CreateImage(2, 2, 2);
  ASSERT_TRUE(img);
  // Locks the second of two frames. The pitch of 8 is 2 pixels of 4 bytes each.
  auto px = LockImage(img, 1);
  ASSERT_TRUE(px);
  EXPECT_EQ(px->Format, PF_RGBA8888);
  EXPECT_EQ(px->Pitch, 8);
  // Bytes run red, green, blue, alpha. Index 1 of each four is green and gets 0; the rest, alpha
  // included, get 255.
  for (std::size_t i = 0; i < px->Pixels.size(); ++i) px->Pixels[i] = i % 4 == 1 ? 0 : 255;  // magenta
  DrawImage(img, 0, 0, 1);
  EXPECT_EQ(ScreenRGB(0, 0), 0u) << "not before unlock";
  UnlockImage(img, 1);
  DrawImage(img, 0, 0, 1);
  EXPECT_TRUE(Filled(0, 0, 2, 2, 0xFF00FF));
  DrawImage(img, 4, 0, 0);
  EXPECT_EQ(ScreenRGB(4, 0), 0u) << "frame 0 stays transparent";
  // Frame numbers start at 0, so 2 is past the end and gives null.
  EXPECT_FALSE(LockImage(img, 2));
}

TEST_F(Images, LoadsFromFilesAndIncbinNames) {
  // Comes before the load so that the incbin:: name refers to a registered file.
  RegisterTestResources();
  auto cursor = LoadImage("incbin::incbin/cursor.png");
  ASSERT_TRUE(cursor);
  EXPECT_EQ(ImageWidth(cursor), 24);
  EXPECT_EQ(ImageHeight(cursor), 24);
}
