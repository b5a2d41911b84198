#pragma once
// Game objects by class number: the number table, the factory and the record
// reader of save games.
#include <memory>

#include "platform/stream.h"

class TLevelObject;

// Which record a class writes after its class number.
enum class TRecordKind { Visible, Physics, Actor, Hero, Slug, WubbWarden, Grumpcap };

struct TClassNumber {
  int ClassID;
  const char* Name;
  TRecordKind Record;
  // Makes the object with its constructor defaults; null while the class is
  // not built.
  std::shared_ptr<TLevelObject> (*Make)();
};

// Every number that names a class, ascending.
extern const TClassNumber kClassNumbers[];
extern const int kClassNumberCount;

// The entry of a class number, or null when the number names no class.
const TClassNumber* FindClassNumber(int classID);

// A new object of that class, not yet initialised; null for a number that
// names no class (or a class not built).
std::shared_ptr<TLevelObject> CreateObjectByClassID(int classID);

// Reads a class number and lets the new object read the rest of its record,
// both big-endian whatever view the caller passes. Null, and nothing further
// read, for a number that names no class; null too for a damaged record (the
// rest of the record has been read then).
//
// A class with fields of its own reads them in ReadState after its base's,
// on the stream it was given: ints with s->ReadInt(), bytes with
// s->ReadByte(), and floats always with ReadRecordFloat(s), which marks the
// record damaged for a NaN or infinity. A value that cannot work otherwise
// (beyond the bounds its class gives it) calls MarkRecordDamaged().
std::shared_ptr<TLevelObject> ReadObject(const TStreamPtr& stream);

// The object's whole record, class number first, big-endian whatever view
// the caller passes. Nothing for a null object or stream.
void WriteObject(const std::shared_ptr<TLevelObject>& object, const TStreamPtr& stream);
