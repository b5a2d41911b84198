#include "world/level/camera.h"

#include <algorithm>

#include "engine/startup/config.h"

namespace {
// Keeps v two tiles inside [0, level) for a view of the given size; the lower
// bound is tested first. Computed wide: a record read back may hold anything.
int32_t Bounded(int32_t v, int32_t view, int32_t level, int32_t tile) {
  const int64_t border = 2 * int64_t{tile};
  if (v < border) return static_cast<int32_t>(border);
  if (int64_t{v} + view + border > level) return static_cast<int32_t>(int64_t{level} - view - border);
  return v;
}
}  // namespace

void TCamera::WriteState(const TStreamPtr& stream) const {
  auto s = BigEndianStream(stream);
  if (!s) return;
  for (int32_t v : {X, Y, ScreenWidth, ScreenHeight, LevelWidth, LevelHeight, newX2, newY2, ScrollStep, ScrollX,
                    ScrollY, Active})
    s->WriteInt(v);
}

void TCamera::ReadState(const TStreamPtr& stream) {
  auto s = BigEndianStream(stream);
  if (!s) return;
  for (int32_t* v : {&X, &Y, &ScreenWidth, &ScreenHeight, &LevelWidth, &LevelHeight, &newX2, &newY2, &ScrollStep,
                     &ScrollX, &ScrollY, &Active})
    *v = s->ReadInt();
  // Each pixel of a glide is one step of a loop: a damaged record must not
  // make a frame take seconds. No glide needs more than this per frame.
  ScrollStep = std::clamp(ScrollStep, 0, kMaxScrollStep);
}

void TCamera::SetRes(int32_t width, int32_t height) {
  ScreenWidth = width;
  ScreenHeight = height;
}

void TCamera::SetMap(int32_t width, int32_t height) {
  LevelWidth = width;
  LevelHeight = height;
}

void TCamera::SetCamX(int32_t x, bool instant) {
  ScrollX = instant ? 0 : 1;
  X = Bounded(x, ScreenWidth, LevelWidth, GlobalConsts.TILE_WIDTH);
}

void TCamera::SetCamY(int32_t y, bool instant) {
  ScrollY = instant ? 0 : 1;
  Y = Bounded(y, ScreenHeight, LevelHeight, GlobalConsts.TILE_HEIGHT);
}

void TCamera::ScrollToX(int32_t x) {
  for (int32_t i = 0; i < ScrollStep && X != x; ++i) SetCamX(x > X ? X + 1 : X - 1, false);
  newX2 = x;
  ScrollX = X != x ? 1 : 0;
}

void TCamera::ScrollToY(int32_t y) {
  for (int32_t i = 0; i < ScrollStep && Y != y; ++i) SetCamY(y > Y ? Y + 1 : Y - 1, false);
  newY2 = y;
  ScrollY = Y != y ? 1 : 0;
}

void TCamera::Update() {
  if (Active == 0) return;
  if (ScrollX == 1) ScrollToX(newX2);
  if (ScrollY == 1) ScrollToY(newY2);
}
