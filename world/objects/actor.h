#pragma once
// The base of every object that moves by itself under the tile collision
// rules: an action state, a facing, the camera and sound links, and the
// movement the hero, the enemies and the shots build on.
#include <cstdint>
#include <memory>

#include "platform/sound.h"
#include "world/objects/physics_object.h"

class TActor : public TPhysicsObject {
 public:
  TActor() = default;

  void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
            TObjectList* objectList) override;
  // Action 0 stands, 1 walks, 2 jumps; other values do nothing.
  void Update() override;
  void Free() override;
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;
  // PicNum facing right, PicNum + Anims facing left. Also refreshes X, Y.
  int GetImageIndex() override;

  virtual void SetMap(TLevelMap* map);
  virtual void SetSnd(TNoiseMaker* snd);
  virtual void PlaySnd(const TSoundPtr& sound) = 0;
  // The reaction to an overlapping object, from the level loop's collision
  // pass. It may move this actor and `other` and add or remove objects; the
  // pass sees no other object move.
  virtual void CollideWith(TPhysicsObject& other) = 0;
  virtual void Hurt(int amount) = 0;
  // 0 .. n - 1 from the actor's and the camera's positions alone.
  virtual int MyRandom(int n);
  virtual void Stand();
  virtual void HitCeiling();
  virtual void StartFalling();
  // Puts the bottom row onto the floor surface; refuses steps over half a tile.
  virtual void PlaceOnGround();
  virtual void PlaceOnGround1();
  virtual bool IsNearEdge();
  virtual void GroundMove();
  virtual void Walk();
  virtual void Land();
  virtual void HitGround();
  virtual void AirMove();
  virtual void FixAirBlocks();
  virtual void Jump();
  virtual void Jump1();
  // Is the point just above the head on a pole?
  virtual bool IsOverPole();

  int32_t Action = 0;     // 0 stand, 1 walk, 2 in the air; subclasses add more
  int32_t Direction = 1;  // 1 right, 0 left
  int32_t Do = 0;         // the step within the current action
  int32_t Anims = 0;      // frames per facing in the strip
  TCamera* Cam = nullptr;
  TNoiseMaker* Snd = nullptr;

 protected:
  // Writes the warning block when the move went further than allowed.
  // air: AirMove's report, else GroundMove's.
  void CheckMovement(bool air, float startX, float startY, float startVelX, float startVelY,
                     float allowed);
};
