#pragma once
// A hero on a tiny level with its camera, game state and object list, fed one
// frame of input at a time the way the level loop feeds it.
#include <memory>
#include <utility>

#include "tests/support/tiny_level.h"
#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/objects/object_list.h"
#include "world/state/game_input.h"
#include "world/state/game_state.h"

// Inputs by their demo letters: R L U D J P F.
inline TGameInput Keys(const char* keys) {
  TGameInput in;
  for (const char* k = keys; *k; ++k) {
    switch (*k) {
      case 'R': in.Right = true; break;
      case 'L': in.Left = true; break;
      case 'U': in.Up = true; break;
      case 'D': in.Down = true; break;
      case 'J': in.Jump = true; break;
      case 'P': in.Pogo = true; break;
      case 'F': in.Fire = true; break;
      default: break;
    }
  }
  return in;
}

template <class THeroClass = TZolt>
class THeroRigOf {
 public:
  explicit THeroRigOf(TTinyLevel level) : Level(std::move(level)), Hero(std::make_shared<THeroClass>()) {
    Cam.SetRes(320, 240);
    Cam.SetMap(Level->MapWidth * 16, Level->MapHeight * 16);
    State.Init(2);
    Hero->Init(Level.get(), nullptr, &Cam, nullptr, &Objects);
    Hero->GameState = &State;
  }

  // Stands the hero on the bottom row of cell (cx, cy), as a level places it.
  THeroRigOf& Place(int cx, int cy, int direction = 1) {
    Hero->X = static_cast<int>((cx + 0.5) * 16);
    Hero->Y = (cy + 1) * 16 - 1;
    Hero->Direction = direction;
    Hero->Prep();
    return *this;
  }
  // A tile of both a collision type and a tile type (a pole through a
  // platform); returns its number.
  int32_t AddTile(int collision, int type) {
    TTileSet& set = *Level->FTileSet;
    auto t = TTile::Create(++set.MaxTile);
    t->Collision = static_cast<uint8_t>(collision);
    t->TileInfo = static_cast<uint8_t>(type);
    t->ImageIndex.push_back(0);
    set.Tiles.push_back(t);
    return set.MaxTile;
  }
  // One frame: input, then Update.
  void Frame(const TGameInput& in = TGameInput()) {
    ActOnInput(*Hero, in);
    Hero->Update();
  }
  void Frames(int n, const TGameInput& in = TGameInput()) {
    for (int i = 0; i < n; ++i) Frame(in);
  }

  TTinyLevel Level;

 private:
  // Owned apart so that a rig can be returned from a helper.
  std::unique_ptr<TCamera> CamOwner = std::make_unique<TCamera>();
  std::unique_ptr<TGameState> StateOwner = std::make_unique<TGameState>();
  std::unique_ptr<TObjectList> ObjectsOwner = std::make_unique<TObjectList>();

 public:
  TCamera& Cam = *CamOwner;
  TGameState& State = *StateOwner;
  TObjectList& Objects = *ObjectsOwner;
  std::shared_ptr<THeroClass> Hero;
};

using THeroRig = THeroRigOf<>;
