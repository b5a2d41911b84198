// The sample episode's levels with every object they place, played for a
// while in the level loop's order around a hero that stands still.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "platform/filesystem.h"
#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/level/map_item_dictionary.h"
#include "world/objects/ai_actor.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/state/game_state.h"

namespace {

// The level names listed in the game's ini file, found relative to the working directory. An
// unreadable file gives an empty list, which the test rejects before its loop could pass without
// playing anything.
std::vector<std::string> EpisodeLevels() {
  TIniParser ini;
  if (!ini.LoadIniFile("Data/game.ini")) return {};
  return TGlobalConsts::FromIni(ini).LVL_FILES;
}

// One level read from its map file and filled with the objects it places at normal skill. Check
// Loaded first: when it is false the constructor stopped early, with no objects and no camera set.
// Hero stays null when the map places none.
class TEpisodeLevel {
 public:
  explicit TEpisodeLevel(const std::string& name) : Map(TLevelMap::Create()), Items(TMapItemDictionary::Create()) {
    TStreamPtr s = ReadFile("Data/Levels/" + name + ".map");
    Loaded = s && Map->ReadLevelFile(s, true) == TLevelRead::Ok;
    if (!Loaded) return;
    Map->LoadTileset();
    Items->LoadDictionary();
    State.Init(SKILL_NORMAL);
    State.GodMode = 1;  // the hero stays to be pushed and kicked
    Cam.SetRes(320, 240);
    Cam.SetMap(Map->MapWidth * 16, Map->MapHeight * 16);
    for (const TActor2& r : Map->ActorList) {
      if (!Items->ItemAcceptsSkill(r.ID, SKILL_NORMAL)) continue;
      auto o = CreateObjectByClassID(Items->GetACID(r.ID));
      if (!o) {
        // Noted instead of failing here, so that the test can name the item.
        Missing.push_back(r.ID);
        continue;
      }
      o->Init(Map.get(), nullptr, &Cam, nullptr, &Objects);
      // The middle of the cell across and its bottom pixel row down: cell (3, 5) gives x 56, y 95.
      o->X = static_cast<int>(16 * (r.PosX + 0.5f));
      o->Y = (r.PosY + 1) * 16 - 1;
      if (auto* a = dynamic_cast<TActor*>(o.get())) a->Direction = Items->GetDirection(r.ID);
      if (auto* p = dynamic_cast<TPhysicsObject*>(o.get())) p->Prep();
      if (auto hero = std::dynamic_pointer_cast<TZolt>(o)) {
        hero->GameState = &State;
        Hero = hero;
      }
      Objects.Add(o);
    }
    if (Hero) {
      // Half the 320 x 240 view, which centres the hero. This waits until after the loop because
      // the hero can come anywhere in the actor list.
      Cam.SetCamX(Hero->X - 160, true);
      Cam.SetCamY(Hero->Y - 120, true);
    }
  }

  // Three full passes, so every contact is handled before any actor acts. Each overlapping pair is
  // met from both sides, and both get their CollideWith when both are actors.
  void Frame() {
    Objects.ForEach([&](const TObjectList::TObjectRef& o) {
      auto* a = dynamic_cast<TActor*>(o.get());
      if (!a) return;
      Objects.ForEach([&](const TObjectList::TObjectRef& p) {
        auto* other = dynamic_cast<TPhysicsObject*>(p.get());
        if (other && other != a && a->Map && ObjectsOverlap(*a, *other)) a->CollideWith(*other);
      });
    });
    Objects.ForEach([](const TObjectList::TObjectRef& o) {
      if (auto* ai = dynamic_cast<TAIActor*>(o.get())) ai->Act();
    });
    Objects.ForEach([](const TObjectList::TObjectRef& o) { o->Update(); });
  }

  bool Loaded = false;
  // Map, State and Cam are declared before Objects and so destroyed after it; the objects are
  // handed raw pointers to them.
  std::unique_ptr<TLevelMap> Map;
  std::unique_ptr<TMapItemDictionary> Items;
  TGameState State;
  TCamera Cam;
  TObjectList Objects;
  std::shared_ptr<TZolt> Hero;
  std::vector<int32_t> Missing;  // map items whose class made nothing
};

// The same ten class numbers that the test expects to have seen by its end.
bool IsEnemy(int classID) { return classID >= 3 && classID <= 13 && classID != 6; }

TEST(EpisodeEnemies, EveryLevelsEnemiesLiveOnTheirGroundWithoutBadMoves) {
  const std::vector<std::string> levels = EpisodeLevels();
  ASSERT_FALSE(levels.empty());
  std::set<int> seen;
  for (const std::string& name : levels) {
    SCOPED_TRACE(name);
    TEpisodeLevel level(name);
    ASSERT_TRUE(level.Loaded);
    ASSERT_NE(level.Hero, nullptr);
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(level.Missing.empty()) << "item " << level.Missing.front();
    // Collected before the run. The shared pointers keep an enemy alive even if it leaves the
    // list, so the checks afterwards can still name its class.
    std::vector<std::shared_ptr<TActor>> enemies;
    for (std::size_t i = 0; i < level.Objects.Count(); ++i)
      if (IsEnemy(level.Objects.At(i)->ClassID))
        enemies.push_back(std::dynamic_pointer_cast<TActor>(level.Objects.At(i)));
    // Bad moves are looked for in the printed output, so it is captured for the whole run of the
    // level.
    testing::internal::CaptureStdout();
    for (int f = 0; f < 1500; ++f) level.Frame();
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.find("BAD MOVEMENT"), std::string::npos) << out;
    const int w = level.Map->MapWidth * 16, h = level.Map->MapHeight * 16;
    for (const auto& e : enemies) {
      seen.insert(e->ClassID);
      const int x = e->GetPosX(), y = e->GetPosY();
      EXPECT_TRUE(level.Objects.Contains(e.get())) << "class " << e->ClassID;
      EXPECT_TRUE(x >= 0 && x < w && y >= 0 && y < h) << "class " << e->ClassID << " at " << x << ", " << y;
      // Walkers that never leave a ledge stand on ground.
      if (e->ClassID >= 7) {
        EXPECT_TRUE(e->BlockedDown(false)) << "class " << e->ClassID << " at " << x << ", " << y;
      }
    }
  }
  // Without this, a class that no level places would pass unchecked.
  for (int c : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13}) EXPECT_TRUE(seen.count(c)) << "class " << c;
}

}  // namespace
