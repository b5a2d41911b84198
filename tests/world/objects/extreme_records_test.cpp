// Object records from a damaged or hostile save may hold any int and any
// finite float. Every class with the ends of the int range, or a float no
// object holds, in each field of its record: the record is refused, or the
// object plays frames beside the hero with every count defined (the sanitizer
// build stops at an overflow) and its position inside the farthest pixel.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/tiny_level.h"
#include "world/actors/zolt_shot.h"
#include "world/effects/pick_up_sprite.h"
#include "world/enemies/enemy_rules.h"
#include "world/enemies/slug.h"
#include "world/hero/zolt.h"
#include "world/level/camera.h"
#include "world/objects/object_factory.h"
#include "world/objects/object_list.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_input.h"
#include "world/state/game_state.h"

namespace {

enum class TField { Int, Byte, Float };

struct TRecordField {
  const char* Name;
  int At;  // from the record's start, its class number included
  TField Kind;
};

// The fields of each record kind after the class number.
std::vector<TRecordField> FieldsOf(TRecordKind kind) {
  std::vector<TRecordField> f = {{"X", 4, TField::Int}, {"Y", 8, TField::Int}, {"Timer", 12, TField::Int},
                                 {"PicNum", 16, TField::Int}, {"IsForeGround", 20, TField::Byte}};
  if (kind == TRecordKind::Visible) return f;
  const char* floats[] = {"Gravity", "CW", "VelX", "VelY", "PosX", "PosY"};
  for (int i = 0; i < 6; ++i) f.push_back({floats[i], 21 + 4 * i, TField::Float});
  if (kind == TRecordKind::Physics) return f;
  f.insert(f.end(), {{"Action", 45, TField::Int}, {"Direction", 49, TField::Int}, {"Do", 53, TField::Int}});
  switch (kind) {
    case TRecordKind::Hero:
      f.insert(f.end(), {{"JumpAgain", 57, TField::Int}, {"JumpTime", 61, TField::Int}, {"Shoot", 65, TField::Int},
                         {"ShootTimer", 69, TField::Int}, {"HelpTimer", 73, TField::Int}});
      break;
    case TRecordKind::Slug: f.push_back({"PooTimer", 57, TField::Int}); break;
    case TRecordKind::WubbWarden: f.push_back({"Health", 57, TField::Byte}); break;
    case TRecordKind::Grumpcap:
      f.insert(f.end(), {{"Bounces", 57, TField::Int}, {"Health", 61, TField::Int}});
      break;
    default: break;
  }
  return f;
}

void PutInt(std::vector<uint8_t>& record, int at, uint32_t v) {
  for (int i = 0; i < 4; ++i) record[at + i] = static_cast<uint8_t>(v >> (24 - 8 * i));
}

void PutFloat(std::vector<uint8_t>& record, int at, float v) {
  uint32_t bits;
  std::memcpy(&bits, &v, 4);
  PutInt(record, at, bits);
}

// 40 x 8 cells: ground in row 6, a wall at column 30, a ledge at column 12.
TTinyLevel Ground() {
  TTinyLevel level(40, 8);
  level.Row(0, 39, 6, 1).Column(30, 2, 5, 1).Collision(12, 4, 1);
  return level;
}

// The level, its camera and list, the hero standing in cell (10, 5) with a
// game state, and the object read from the record beside it.
struct TStage {
  TTinyLevel Level = Ground();
  TCamera Cam;
  TObjectList Objects;
  TGameState State;
  std::shared_ptr<TZolt> Hero = std::make_shared<TZolt>();

  TStage() {
    Cam.SetRes(320, 240);
    Cam.SetMap(40 * 16, 8 * 16);
    Cam.SetCamX(0, true);
    Cam.SetCamY(0, true);
    State.Init(2);
    Hero->Init(Level.get(), nullptr, &Cam, nullptr, &Objects);
    Hero->GameState = &State;
    Hero->X = 168;
    Hero->Y = 95;
    Hero->Prep();
  }

  void Add(const std::shared_ptr<TLevelObject>& o) {
    o->Init(Level.get(), nullptr, &Cam, nullptr, &Objects);
    o->LoadSounds();
    o->LoadSprites();
    if (auto* p = dynamic_cast<TPlayer*>(o.get())) p->GameState = &State;
    Objects.Add(o);
  }

  // The level loop's order; the object under test takes input when it is a
  // player, the hero otherwise. Every object's frame and position are asked
  // for, as drawing does.
  void Frame(int n, TPlayer& steered) {
    static const char* const kInputs[] = {"", "R", "RJ", "J", "P", "F", "UF", "D", "L", "LJ", "U", "DF"};
    TGameInput in;
    for (const char* k = kInputs[n % 12]; *k; ++k) {
      if (*k == 'R') in.Right = true;
      if (*k == 'L') in.Left = true;
      if (*k == 'U') in.Up = true;
      if (*k == 'D') in.Down = true;
      if (*k == 'J') in.Jump = true;
      if (*k == 'P') in.Pogo = true;
      if (*k == 'F') in.Fire = true;
    }
    ActOnInput(steered, in);
    std::vector<std::shared_ptr<TLevelObject>> all;
    Objects.ForEach([&](const std::shared_ptr<TLevelObject>& o) { all.push_back(o); });
    for (auto& a : all)
      for (auto& b : all) {
        auto* actor = dynamic_cast<TActor*>(a.get());
        auto* other = dynamic_cast<TPhysicsObject*>(b.get());
        if (actor && other && a != b && ObjectsOverlap(*actor, *other)) actor->CollideWith(*other);
      }
    Cam.Update();
    Objects.ForEach([](const std::shared_ptr<TLevelObject>& o) {
      if (auto* ai = dynamic_cast<TAIActor*>(o.get())) ai->Act();
    });
    Objects.ForEach([](const std::shared_ptr<TLevelObject>& o) { o->Update(); });
    Objects.ForEach([](const std::shared_ptr<TLevelObject>& o) {
      if (auto* v = dynamic_cast<TVisibleObject*>(o.get())) {
        v->WasHurt();
        v->GetImageIndex();
      }
      o->GetPosX();
      o->GetPosY();
    });
  }
};

// The record of a class standing in cell (11, 5), next to the hero.
std::vector<uint8_t> PlacedRecord(int classID, int32_t action) {
  auto o = CreateObjectByClassID(classID);
  o->X = 184;
  o->Y = 95;
  if (auto* p = dynamic_cast<TPhysicsObject*>(o.get())) p->Prep();
  if (auto* a = dynamic_cast<TActor*>(o.get())) a->Action = action;
  auto bytes = CreateMemoryStream();
  WriteObject(o, bytes);
  return bytes->Data();
}

// Plays the object read from the record for `frames` frames. False when the
// record was refused.
bool Plays(const std::vector<uint8_t>& record, int frames, std::string& far) {
  auto o = ReadObject(CreateMemoryStream(record));
  if (!o) return false;
  TStage stage;
  stage.Add(o);
  auto* player = dynamic_cast<TPlayer*>(o.get());
  stage.Add(stage.Hero);
  for (int i = 0; i < frames; ++i) stage.Frame(i, player ? *player : *stage.Hero);
  stage.Objects.ForEach([&](const std::shared_ptr<TLevelObject>& each) {
    if (std::abs(int64_t{each->X}) > kFarthestPixel || std::abs(int64_t{each->Y}) > kFarthestPixel)
      far += " class " + std::to_string(each->ClassID) + " at " + std::to_string(each->X) + "," +
             std::to_string(each->Y);
  });
  return true;
}

}  // namespace

TEST(ExtremeRecords, EveryFieldOfEveryClassAtTheEndsOfItsRangeIsRefusedOrPlaysDefined) {
  const uint32_t ints[] = {static_cast<uint32_t>(INT_MIN), static_cast<uint32_t>(INT_MAX)};
  // The farthest speeds a record may hold, and far beyond them.
  const float floats[] = {1e30f, -1e30f, FLT_MAX, -FLT_MAX, 65536.0f, -65536.0f};
  int played = 0, refused = 0;
  for (int i = 0; i < kClassNumberCount; ++i) {
    const TClassNumber& c = kClassNumbers[i];
    if (!c.Make) continue;
    // Each action of the actors, as each runs other counters.
    const bool actor = c.Record != TRecordKind::Visible && c.Record != TRecordKind::Physics;
    const int actions = c.Record == TRecordKind::Hero ? 15 : actor ? 8 : 1;
    for (int32_t action = 0; action < actions; ++action) {
      const std::vector<uint8_t> placed = PlacedRecord(c.ClassID, action);
      for (const TRecordField& f : FieldsOf(c.Record)) {
        std::vector<std::vector<uint8_t>> records;
        if (f.Kind == TField::Int) {
          for (uint32_t v : ints) records.push_back(placed), PutInt(records.back(), f.At, v);
        } else if (f.Kind == TField::Byte) {
          records.push_back(placed), records.back()[f.At] = 255;
        } else {
          for (float v : floats) records.push_back(placed), PutFloat(records.back(), f.At, v);
        }
        for (const auto& record : records) {
          std::string far;
          if (Plays(record, 40, far)) ++played;
          else ++refused;
          EXPECT_EQ(far, "") << c.Name << " action " << action << " " << f.Name;
        }
      }
    }
  }
  // Both outcomes happen: the positions and speeds beyond the farthest are
  // refused, the counters play.
  EXPECT_GT(played, 1000);
  EXPECT_GT(refused, 100);
}

// The counters that frames step on their own stop at the end of the range.
TEST(ExtremeRecords, CountersStopAtTheEndsOfTheRange) {
  TStage stage;
  stage.Add(stage.Hero);
  TZolt& hero = *stage.Hero;

  hero.Action = ZOLT_AIR;  // a frame in the air counts the jump on
  hero.JumpTime = INT_MAX;
  hero.ShootTimer = INT_MIN;
  hero.Shoot = SHOOT_FORWARD;
  stage.Frame(0, hero);
  EXPECT_EQ(hero.JumpTime, INT_MAX);
  EXPECT_EQ(hero.ShootTimer, INT_MIN);
  EXPECT_EQ(hero.Shoot, SHOOT_FORWARD) << "a count that never reaches 0 keeps the pose";
  hero.Action = ZOLT_POGO;
  hero.Do = 2;
  hero.JumpTime = INT_MAX;
  stage.Frame(0, hero);
  EXPECT_EQ(hero.JumpTime, INT_MAX);
  // Sane counts go on as they always did.
  hero.Action = ZOLT_AIR;
  hero.JumpTime = 3;
  hero.ShootTimer = 10;
  stage.Frame(0, hero);
  EXPECT_EQ(hero.JumpTime, 4);
  EXPECT_EQ(hero.ShootTimer, 9);

  auto shot = std::make_shared<TZoltShot>();
  stage.Add(shot);
  shot->Action = PROJECTILE_DYING;
  shot->Timer = INT_MAX;
  shot->Die();
  EXPECT_FALSE(stage.Objects.Contains(shot.get())) << "past its ten frames: gone";

  auto slug = std::make_shared<TSlug>();
  stage.Add(slug);
  slug->PicNum = INT_MAX;
  slug->Action = ENEMY_WALK;
  slug->Timer = 15;  // the next frame is a step of its walk
  slug->Walk();
  EXPECT_EQ(slug->PicNum, 0);

  auto sprite = std::make_shared<TPickUpSprite>();
  stage.Add(sprite);
  sprite->Timer = INT_MIN;  // two billion frames before it would end
  sprite->Y = -kFarthestPixel + 1;
  sprite->Update();
  sprite->Update();
  EXPECT_EQ(sprite->Y, -kFarthestPixel);
}
