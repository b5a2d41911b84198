#pragma once
// What several enemies share: their action codes, turning at walls and ledges,
// recognising the hero, and the fly-off death of the grumpcap and the clone.
#include <cstdint>

#include "world/objects/ai_actor.h"

class TZolt;

enum : int32_t {
  ENEMY_STAND = 0,  // the slug leaves a puddle, the grumpcap is about to bounce
  ENEMY_WALK = 1,
  ENEMY_AIR = 2,
  ENEMY_SEATED = 3,  // the snerk
  ENEMY_DYING = 6,   // stunned or flying off
};

// The hero when other is the hero (class number 2, not its double), else null.
TZolt* AsHero(TPhysicsObject& other);

// Turns when the wall ahead blocks.
void TurnAtWalls(TAIActor& actor);

// The StartFalling of walkers that never leave a ledge: the step is undone and
// the walker turns, unless there is no ground even there; then it falls.
void TurnAtLedge(TAIActor& actor);

// One frame of the fly-off death: thrown up and away from the hero, through
// the tiles, gone once it is well outside the view.
void FlyOff(TAIActor& actor);
