#pragma once
// Internal: the mode list as a user expects it, made from what the display reports.
#include <vector>

#include "platform/graphics.h"

// display: the modes as reported (bits per pixel, 0 Hz when unknown); desktop: the
// desktop's mode (all 0 when unknown). 24 bits are reported as 32, an unknown
// rate as the desktop's (else 60), and the common window sizes that fit the
// desktop follow the display's own modes.
std::vector<TGraphicsMode> OfferedModes(const std::vector<TGraphicsMode>& display, const TGraphicsMode& desktop);
