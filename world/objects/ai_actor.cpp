/*
 * Gives unsteered actors their hearing range, turning, facing and stun death. Die is a small state
 * machine on Do: while it is 1 the actor moves through AirMove, and on touching the floor it
 * becomes 0 and the stars are created; later calls only advance Timer.
 */
#include "world/objects/ai_actor.h"

#include <cmath>
#include <cstdlib>

#include "engine/media/sound.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"
#include "world/objects/visible_object.h"

namespace {

constexpr int kStunnedStars = 503;

}  // namespace

void TAIActor::PlaySnd(const TSoundPtr& sound) {
  if (!Snd || !Cam) return;
  const int64_t halfW = Cam->ScreenWidth / 2, halfH = Cam->ScreenHeight / 2;
  const int64_t cx = int64_t{Cam->X} + halfW, cy = int64_t{Cam->Y} + halfH;
  // Measured from the view's centre in 64 bits, so far positions cannot overflow. A 320-pixel view
  // and a BlockX of 10 give a horizontal reach of under 200 pixels.
  if (std::llabs(X - cx) < halfW + 4 * int64_t{BlockX} &&
      static_cast<float>(std::llabs(Y - cy)) < static_cast<float>(halfH) + 1.5f * static_cast<float>(BlockY))
    Snd->PlaySnd(sound);
}

void TAIActor::Turn() {
  if (Direction == 0) {
    Direction = 1;
    VelX = std::fabs(VelX);
  } else {
    Direction = 0;
    VelX = -std::fabs(VelX);
  }
}

void TAIActor::FacePlayer() {
  if (!Map) return;
  Direction = PosX > static_cast<float>(Map->ZoltX) ? 0 : 1;
}

void TAIActor::Die() {
  if (Action != 6) {
    Timer = 0;
    Action = 6;
    Do = 1;
    VelY = -2.0f;
  }
  if (Do == 1) {
    AirMove();
    if (BlockedDown(false)) {
      Do = 0;
      // The stars circle over the stunned actor for as long as the level lasts.
      auto stars = std::dynamic_pointer_cast<TVisibleObject>(CreateObjectByClassID(kStunnedStars));
      if (stars) {
        stars->Init(Map, Snd, Cam, ResMan, ObjectList);
        stars->LoadSprites();
        stars->X = TruncToInt(PosX);
        stars->Y = TruncToInt(PosY - static_cast<float>(BlockY));
        if (ObjectList) ObjectList->Add(stars);
      }
    }
  }
  RiseAction(32);
  // Landing inside AirMove normally ends in Land, which sets Action to 0; without this line the
  // next call would start the death again.
  Action = 6;
}
