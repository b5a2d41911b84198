#pragma once
// The pictures are drawn on the tools' shared canvas.
#include "tools/canvas/canvas.h"

namespace art {

using canvas::Canvas;
using canvas::kClear;
using canvas::Pt;

}  // namespace art
