/*
 * Maps class numbers to names, record kinds and maker functions, and builds objects from them.
 * ReadObject takes the number from the stream, CreateObjectByClassID finds its table entry and
 * calls the maker, and the new object then reads its own fields. Init is not called on this path,
 * so the caller still has to connect the object to its level.
 */
#include "world/object_factory.h"

#include "world/hero/zolt.h"
#include "world/level_object.h"

namespace {

// Gives every class a maker of the same signature, so that the table can hold plain function
// pointers.
template <class T>
std::shared_ptr<TLevelObject> Make() {
  return std::make_shared<T>();
}

}  // namespace

const TClassNumber kClassNumbers[] = {
    {1, "TMapZolt", TRecordKind::Actor, nullptr},
    {2, "TZolt", TRecordKind::Hero, Make<TZolt>},
    {3, "TClone", TRecordKind::Actor, nullptr},
    {4, "TGrumpcap", TRecordKind::Grumpcap, nullptr},
    {5, "TSittingSnerk", TRecordKind::Actor, nullptr},
    {6, "TQuillo", TRecordKind::Hero, nullptr},
    {7, "TSlug", TRecordKind::Slug, nullptr},
    {8, "TWubb", TRecordKind::Actor, nullptr},
    {9, "TWubbWarden", TRecordKind::WubbWarden, nullptr},
    {10, "TRedWubblet", TRecordKind::Actor, nullptr},
    {11, "TYellowWubblet", TRecordKind::Actor, nullptr},
    {12, "TBlueWubblet", TRecordKind::Actor, nullptr},
    {13, "TWubblet", TRecordKind::Actor, nullptr},
    {30, "TAmmo", TRecordKind::Physics, nullptr},
    {31, "TKegOLumeron", TRecordKind::Physics, nullptr},
    {32, "TBonus100", TRecordKind::Physics, nullptr},
    {33, "TBonus200", TRecordKind::Physics, nullptr},
    {34, "TBonus500", TRecordKind::Physics, nullptr},
    {35, "TBonus1000", TRecordKind::Physics, nullptr},
    {36, "TBonus2000", TRecordKind::Physics, nullptr},
    {37, "TBonus5000", TRecordKind::Physics, nullptr},
    {39, "TLife", TRecordKind::Physics, nullptr},
    {50, "TKeyRed", TRecordKind::Physics, nullptr},
    {51, "TKeyYellow", TRecordKind::Physics, nullptr},
    {52, "TKeyBlue", TRecordKind::Physics, nullptr},
    {53, "TKeyGreen", TRecordKind::Physics, nullptr},
    {300, "TZoltShot", TRecordKind::Actor, nullptr},
    {301, "TSlugPoo", TRecordKind::Physics, nullptr},
    {500, "TPickUpSprite", TRecordKind::Visible, nullptr},
    {501, "TPickUpSplash", TRecordKind::Visible, nullptr},
    {502, "TFlag", TRecordKind::Visible, nullptr},
    {503, "TStunnedStars", TRecordKind::Visible, nullptr},
};

// Counted here because the header declares the array without a size, so sizeof cannot work for its
// users.
const int kClassNumberCount = sizeof(kClassNumbers) / sizeof(kClassNumbers[0]);

// A linear search, as the numbers have gaps and cannot serve as an index. The result points into
// the static table and is not to be freed.
const TClassNumber* FindClassNumber(int classID) {
  for (const TClassNumber& c : kClassNumbers)
    if (c.ClassID == classID) return &c;
  return nullptr;
}

std::shared_ptr<TLevelObject> CreateObjectByClassID(int classID) {
  const TClassNumber* c = FindClassNumber(classID);
  // Number 2 makes a TZolt; a number without an entry and an entry without a maker both give null.
  return c && c->Make ? c->Make() : nullptr;
}

std::shared_ptr<TLevelObject> ReadObject(const TStreamPtr& stream) {
  if (!stream) return nullptr;
  std::shared_ptr<TLevelObject> object = CreateObjectByClassID(stream->ReadInt());
  // On null the stream stands just after the class number, with the rest of the record unread.
  if (object) object->ReadState(stream);
  return object;
}
