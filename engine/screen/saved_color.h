#pragma once
// Keeps the drawing colour (or the layer's viewport) of a scope and puts it back
// at its end: drawing operations leave both as they found them.
#include <cstdint>

#include "engine/screen/renderer.h"
#include "platform/graphics.h"

class TSavedColor {
 public:
  explicit TSavedColor(TRenderer& r) : Rend(r), Color(r.GetColorValue()) {}
  ~TSavedColor() { Rend.SetColorValue(Color); }
  TSavedColor(const TSavedColor&) = delete;
  TSavedColor& operator=(const TSavedColor&) = delete;

 private:
  TRenderer& Rend;
  int64_t Color;
};

class TSavedViewport {
 public:
  TSavedViewport() { GetViewport(X, Y, W, H); }
  ~TSavedViewport() { SetViewport(X, Y, W, H); }
  TSavedViewport(const TSavedViewport&) = delete;
  TSavedViewport& operator=(const TSavedViewport&) = delete;

 private:
  int X = 0, Y = 0, W = 0, H = 0;
};
