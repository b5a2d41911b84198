#pragma once
// The text view's row geometry from the game constants; a line height of 0 or
// a row count of 0 or less would break the layout, so they take the defaults.
#include <cstdint>

#include "engine/startup/config.h"

inline int32_t TextViewRows() { return GlobalConsts.TXV_MAXLINES > 0 ? GlobalConsts.TXV_MAXLINES : 25; }
inline int32_t TextViewLineHeight() { return GlobalConsts.TXV_LINEHEIGHT != 0 ? GlobalConsts.TXV_LINEHEIGHT : 10; }

// A picture's margin is held to this: wider than any screen, yet row widths
// computed from two margins stay far inside an int.
constexpr int64_t kMaxMargin = int64_t{1} << 20;
