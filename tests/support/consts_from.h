#pragma once
// Game constants from a game.ini text while a test runs; the defaults after.
#include <string>

#include "engine/startup/config.h"
#include "tests/support/scratch_dir.h"

class TConstsFrom {
 public:
  explicit TConstsFrom(const std::string& ini) {
    TScratchDir dir(true);
    dir.Write("Data/game.ini", ini);
    LoadGlobalConsts();
  }
  ~TConstsFrom() {
    TScratchDir empty(true);
    LoadGlobalConsts();
  }
  TConstsFrom(const TConstsFrom&) = delete;
  TConstsFrom& operator=(const TConstsFrom&) = delete;
};
