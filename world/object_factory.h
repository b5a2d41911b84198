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

// Reads a class number and lets the new object read the rest of its record.
// Null, and nothing further read, for a number that names no class.
std::shared_ptr<TLevelObject> ReadObject(const TStreamPtr& stream);
