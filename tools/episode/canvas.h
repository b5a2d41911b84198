#pragma once
// The tiles are drawn on the tools' shared canvas.
#include "tools/canvas/canvas.h"

namespace episode {

using canvas::Canvas;
using canvas::kClear;

}  // namespace episode
