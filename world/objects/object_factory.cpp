/*
 * Maps class numbers to constructors and moves whole objects to and from save records. Reading
 * goes from the number through FindClassNumber to the table's Make function, and the new object
 * then reads its own fields through the virtual ReadState. Writing needs no table, because the
 * object's WriteState puts its number first.
 */
#include "world/objects/object_factory.h"

#include "world/actors/zolt_shot.h"
#include "world/effects/flag.h"
#include "world/effects/pick_up_sprite.h"
#include "world/effects/stunned_stars.h"
#include "world/enemies/clone.h"
#include "world/enemies/grumpcap.h"
#include "world/enemies/sitting_snerk.h"
#include "world/enemies/slug.h"
#include "world/enemies/slug_poo.h"
#include "world/enemies/wubb.h"
#include "world/enemies/wubblet.h"
#include "world/hero/quillo.h"
#include "world/hero/zolt.h"
#include "world/items/goodies.h"
#include "world/map_hero/map_zolt.h"
#include "world/objects/level_object.h"

namespace {

// One instance per class gives each a plain function whose address fits the table. Creating
// through make_shared also lets KillSelf obtain a shared reference to the object from
// weak_from_this.
template <class T>
std::shared_ptr<TLevelObject> Make() {
  return std::make_shared<T>();
}

}  // namespace

// Saved records carry these numbers, so renumbering a class makes existing records load as another
// class or not at all. The numbers have gaps, such as 38, so an entry is found by its ClassID and
// not by its index.
const TClassNumber kClassNumbers[] = {
    {1, "TMapZolt", TRecordKind::Actor, Make<TMapZolt>},
    {2, "TZolt", TRecordKind::Hero, Make<TZolt>},
    {3, "TClone", TRecordKind::Actor, Make<TClone>},
    {4, "TGrumpcap", TRecordKind::Grumpcap, Make<TGrumpcap>},
    {5, "TSittingSnerk", TRecordKind::Actor, Make<TSittingSnerk>},
    {6, "TQuillo", TRecordKind::Hero, Make<TQuillo>},
    {7, "TSlug", TRecordKind::Slug, Make<TSlug>},
    {8, "TWubb", TRecordKind::Actor, Make<TWubb>},
    {9, "TWubbWarden", TRecordKind::WubbWarden, Make<TWubbWarden>},
    {10, "TRedWubblet", TRecordKind::Actor, Make<TRedWubblet>},
    {11, "TYellowWubblet", TRecordKind::Actor, Make<TYellowWubblet>},
    {12, "TBlueWubblet", TRecordKind::Actor, Make<TBlueWubblet>},
    {13, "TWubblet", TRecordKind::Actor, Make<TWubblet>},
    {30, "TAmmo", TRecordKind::Physics, Make<TAmmo>},
    {31, "TKegOLumeron", TRecordKind::Physics, Make<TKegOLumeron>},
    {32, "TBonus100", TRecordKind::Physics, Make<TBonus100>},
    {33, "TBonus200", TRecordKind::Physics, Make<TBonus200>},
    {34, "TBonus500", TRecordKind::Physics, Make<TBonus500>},
    {35, "TBonus1000", TRecordKind::Physics, Make<TBonus1000>},
    {36, "TBonus2000", TRecordKind::Physics, Make<TBonus2000>},
    {37, "TBonus5000", TRecordKind::Physics, Make<TBonus5000>},
    {39, "TLife", TRecordKind::Physics, Make<TLife>},
    {50, "TKeyRed", TRecordKind::Physics, Make<TKeyRed>},
    {51, "TKeyYellow", TRecordKind::Physics, Make<TKeyYellow>},
    {52, "TKeyBlue", TRecordKind::Physics, Make<TKeyBlue>},
    {53, "TKeyGreen", TRecordKind::Physics, Make<TKeyGreen>},
    {300, "TZoltShot", TRecordKind::Actor, Make<TZoltShot>},
    {301, "TSlugPoo", TRecordKind::Physics, Make<TSlugPoo>},
    {500, "TPickUpSprite", TRecordKind::Visible, Make<TPickUpSprite>},
    {501, "TPickUpSplash", TRecordKind::Visible, Make<TPickUpSplash>},
    {502, "TFlag", TRecordKind::Visible, Make<TFlag>},
    {503, "TStunnedStars", TRecordKind::Visible, Make<TStunnedStars>},
};

// Computed here because the header declares the array without a size, so sizeof cannot be applied
// to it elsewhere.
const int kClassNumberCount = sizeof(kClassNumbers) / sizeof(kClassNumbers[0]);

const TClassNumber* FindClassNumber(int classID) {
  for (const TClassNumber& c : kClassNumbers)
    if (c.ClassID == classID) return &c;
  // Callers must handle null: a number read from a save can be anything.
  return nullptr;
}

std::shared_ptr<TLevelObject> CreateObjectByClassID(int classID) {
  const TClassNumber* c = FindClassNumber(classID);
  return c && c->Make ? c->Make() : nullptr;
}

std::shared_ptr<TLevelObject> ReadObject(const TStreamPtr& stream) {
  const TStreamPtr s = BigEndianStream(stream);
  if (!s) return nullptr;
  // The number has to be read first, since it decides which class interprets the bytes that
  // follow.
  std::shared_ptr<TLevelObject> object = CreateObjectByClassID(s->ReadInt());
  if (!object) return nullptr;
  // Runs before Init, so ReadState cannot rely on the links to the level.
  object->ReadState(s);
  // Checked only after the full read, as a subclass may mark the damage in its last field.
  return object->RecordDamaged() ? nullptr : object;
}

void WriteObject(const std::shared_ptr<TLevelObject>& object, const TStreamPtr& stream) {
  const TStreamPtr s = BigEndianStream(stream);
  if (object && s) object->WriteState(s);
}
