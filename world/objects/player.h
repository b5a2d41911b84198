#pragma once
// The base of the player-controlled actors: the link to the game state, the
// camera margins and the per-frame input.
#include <cstdint>

#include "world/objects/actor.h"

class TGameState;

class TPlayer : public TActor {
 public:
  void Free() override;
  // The hero's own channel.
  void PlaySnd(const TSoundPtr& sound) override;

  // Is the player's death over?
  virtual bool IsDead() = 0;
  // The seven game inputs of one frame, non-zero = true. Returns 0.
  virtual int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) = 0;
  virtual void PlayBonusSnd(const TSoundPtr& sound, uint8_t priority);
  // The extra life the game state gives; the hero plays its sound, other
  // players none.
  virtual void PlayExtraLifeSound() {}

  TGameState* GameState = nullptr;  // set when the object becomes the player
  uint8_t JumpKeyWasDown = 0;       // the jump input of the previous frame
  int32_t CamMinScrollX = 130;      // margins the camera keeps to the view's edges
  int32_t CamMinScrollY = 32;
};
