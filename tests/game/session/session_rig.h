#pragma once
// A game session on a headless 640 x 480 screen with its services, built by
// hand (no pictures from Data/), playing levels made in code with test
// objects in place of the game's classes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/session/game.h"
#include "tests/support/tiny_level.h"
#include "world/objects/player.h"

// A player that stands where it is put, remembers its inputs as demo bytes
// and dies when told to.
class TTestPlayer : public TPlayer {
 public:
  explicit TTestPlayer(int classID = 2) {
    ClassID = classID;
    BlockX = 4;
    BlockY = 16;
  }
  void LoadSounds() override {}
  void LoadSprites() override {}
  void Update() override { ++Updates; }
  void CollideWith(TPhysicsObject&) override {}
  void Hurt(int) override {}
  bool IsDead() override { return Dead; }
  int ActOnInput(int right, int left, int up, int down, int jump, int pogo, int fire) override;

  bool Dead = false;
  int Updates = 0;
  std::vector<uint8_t> Inputs;
};

// Class numbers of the test objects: 1 and 2 players, 3 an actor, 30 and 34
// physics items, 500 a visible object; any other number makes nothing.
std::shared_ptr<TLevelObject> MakeTestObject(int classID);

class TSessionRig {
 public:
  // script: the headless input of the run (TARNOVEX_SCRIPT syntax).
  explicit TSessionRig(const std::string& script = "");
  ~TSessionRig();

  // Plays the level as if loaded: map, camera, objects from its actor cells
  // (info-layer item numbers, mapped by the items given), MapOn as given.
  void Play(TTinyLevel level, int32_t mapOn = -2);
  // Map items "number acid direction skill" for the session's dictionary.
  void Items(const std::vector<std::vector<int32_t>>& items);
  // The test player now playing.
  TTestPlayer& Hero() const;

  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TNoiseMaker> Snd;
  std::unique_ptr<TRessourceManager> ResMan;
  TSettings Settings;
  std::unique_ptr<TGame> Game;
};

// A tiny level whose main layer is tile 0 with a floor at its bottom row.
TTinyLevel FloorLevel(int32_t width, int32_t height);
