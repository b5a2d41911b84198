#pragma once
// Enemies on a tiny level with a camera and an object list, run a frame at a
// time in the level loop's order: contacts, Act, Update. The hero that meets
// them records what they did to it.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/tiny_level.h"
#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/objects/ai_actor.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"

// A hero that notes the pushes, kicks and hurts it receives, in order.
class TWitnessHero : public TZolt {
 public:
  void PushLeft(TActor&) override { Got.push_back("PushLeft"); }
  void PushRight(TActor&) override { Got.push_back("PushRight"); }
  void KickLeft() override { Got.push_back("KickLeft"); }
  void KickRight() override { Got.push_back("KickRight"); }
  void Hurt(int n) override { Got.push_back("Hurt " + std::to_string(n)); }
  std::vector<std::string> Got;
};

class TEnemyRig {
 public:
  explicit TEnemyRig(TTinyLevel level) : Level(std::move(level)) {
    Cam.SetRes(320, 240);
    Cam.SetMap(Level->MapWidth * 16, Level->MapHeight * 16);
    Cam.SetCamX(0, true);
    Cam.SetCamY(0, true);
  }

  // An object of the class number standing on the bottom row of cell (cx, cy),
  // placed the way a level load places it.
  template <class T = TAIActor>
  std::shared_ptr<T> Place(int classID, int cx, int cy, int direction = 1) {
    auto o = std::dynamic_pointer_cast<T>(CreateObjectByClassID(classID));
    if (!o) return nullptr;
    o->Init(Level.get(), nullptr, &Cam, nullptr, &Objects);
    o->LoadSounds();
    o->LoadSprites();
    o->X = static_cast<int>((cx + 0.5) * 16);
    o->Y = (cy + 1) * 16 - 1;
    if (auto* a = dynamic_cast<TActor*>(o.get())) a->Direction = direction;
    if (auto* p = dynamic_cast<TPhysicsObject*>(o.get())) p->Prep();
    Objects.Add(o);
    return o;
  }

  std::shared_ptr<TWitnessHero> PlaceHero(float x, float y) {
    Hero = std::make_shared<TWitnessHero>();
    Hero->Init(Level.get(), nullptr, &Cam, nullptr, &Objects);
    Hero->PosX = x;
    Hero->PosY = y;
    Hero->GetPosX();
    Level->ZoltX = static_cast<int>(x);
    Level->ZoltY = static_cast<int>(y);
    return Hero;
  }

  // One frame of the level loop for every object but the hero, which stands.
  void Frame() {
    Objects.ForEach([&](const TObjectList::TObjectRef& o) {
      auto* a = dynamic_cast<TActor*>(o.get());
      if (!a || !Hero) return;
      a->GetPosX();
      if (ObjectsOverlap(*a, *Hero)) a->CollideWith(*Hero);
    });
    Objects.ForEach([](const TObjectList::TObjectRef& o) {
      if (auto* a = dynamic_cast<TAIActor*>(o.get())) a->Act();
    });
    Objects.ForEach([](const TObjectList::TObjectRef& o) { o->Update(); });
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  // The objects of a class number in the list, front first.
  std::vector<std::shared_ptr<TLevelObject>> OfClass(int classID) {
    std::vector<std::shared_ptr<TLevelObject>> found;
    for (std::size_t i = 0; i < Objects.Count(); ++i)
      if (Objects.At(i)->ClassID == classID) found.push_back(Objects.At(i));
    return found;
  }

  TTinyLevel Level;
  TCamera Cam;
  TObjectList Objects;
  std::shared_ptr<TWitnessHero> Hero;
};

// 40 x 8 cells with solid ground in row 6 (its top at y 96); objects placed in
// row 5 stand on it at y 95.
inline TTinyLevel FlatGround(int width = 40) {
  TTinyLevel level(width, 8);
  level.Row(0, width - 1, 6, 1);
  return level;
}
