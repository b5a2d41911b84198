/*
 * Checks that each game input has its own bit in a demo byte, and that the inputs reach a player's
 * ActOnInput in the right order. The probe player stores the arguments it is given, so the free
 * function ActOnInput can be tested without a level.
 */
#include <gtest/gtest.h>

#include "world/objects/player.h"
#include "world/state/game_input.h"

namespace {

// Remembers the arguments of its last ActOnInput.
class TInputProbe : public TPlayer {
 public:
  void LoadSounds() override {}
  void LoadSprites() override {}
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
  bool IsDead() override { return false; }
  int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) override {
    Args = {right, left, up, down, jump, pogo, fire};
    return 0;
  }
  std::vector<int> Args;
};

TEST(GameInput, EachInputIsItsDemoBit) {
  struct Case {
    // A pointer to member lets one loop set each input in turn.
    bool TGameInput::*Field;
    uint8_t Bit;
  };
  const Case cases[] = {{&TGameInput::Right, 1}, {&TGameInput::Left, 2}, {&TGameInput::Up, 4},
                        {&TGameInput::Down, 8},  {&TGameInput::Jump, 16}, {&TGameInput::Pogo, 32},
                        {&TGameInput::Fire, 64}};
  for (const Case& c : cases) {
    TGameInput in;
    in.*c.Field = true;
    EXPECT_EQ(in.ToByte(), c.Bit);
    EXPECT_EQ(TGameInput::FromByte(c.Bit), in) << int(c.Bit);
  }
}

TEST(GameInput, EveryByteRoundTripsAndBit7IsIgnored) {
  // 128 values cover every combination of the seven inputs. With bit 7 added, 5 becomes 133 and
  // must still come back as 5.
  for (int b = 0; b < 128; ++b) {
    EXPECT_EQ(TGameInput::FromByte(static_cast<uint8_t>(b)).ToByte(), b);
    EXPECT_EQ(TGameInput::FromByte(static_cast<uint8_t>(b | 128)).ToByte(), b);
  }
}

TEST(GameInput, ReachesThePlayerInArgumentOrder) {
  TInputProbe p;
  // Right, Up and Pogo. The second call sends the other four, so each argument is seen both set
  // and clear.
  ActOnInput(p, TGameInput::FromByte(1 | 4 | 32));
  EXPECT_EQ(p.Args, (std::vector<int>{1, 0, 1, 0, 0, 1, 0}));
  ActOnInput(p, TGameInput::FromByte(2 | 8 | 16 | 64));
  EXPECT_EQ(p.Args, (std::vector<int>{0, 1, 0, 1, 1, 0, 1}));
}

}  // namespace
