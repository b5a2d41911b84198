#pragma once
// The root of every game object: a position in level pixels, a frame timer,
// the class number, and the links to the level it lives in.
#include <cstdint>
#include <memory>

#include "platform/stream.h"

class TCamera;
class TLevelMap;
class TNoiseMaker;
class TObjectList;
class TRessourceManager;

class TLevelObject : public std::enable_shared_from_this<TLevelObject> {
 public:
  TLevelObject() = default;
  TLevelObject(const TLevelObject&) = delete;
  TLevelObject& operator=(const TLevelObject&) = delete;
  virtual ~TLevelObject() = default;

  // Connects the object to its level; it keeps the links it uses, owns none.
  virtual void Init(TLevelMap* map, TNoiseMaker* snd, TCamera* cam, TRessourceManager* resMan,
                    TObjectList* objectList) = 0;
  virtual void LoadSounds() = 0;
  virtual void LoadSprites() = 0;
  // The object's work for one frame.
  virtual void Update() = 0;
  // Drops the links; safe to call again.
  virtual void Free();
  // Leaves the object list, then Free.
  virtual void KillSelf();
  // The record after the class number, and the whole record, on the
  // big-endian view ReadObject and WriteObject make; nothing for a null
  // stream. Float fields are read with ReadRecordFloat.
  virtual void ReadState(const TStreamPtr& s);
  virtual void WriteState(const TStreamPtr& s);
  // Timer + 1, back to 0 when that reaches n.
  virtual void RiseAction(int n);
  virtual int GetPosX();
  virtual int GetPosY();

  // The pixel at the horizontal centre of the bottom row; y grows downward.
  int32_t X = 0;
  int32_t Y = 0;
  int32_t Timer = 0;
  int32_t ClassID = 0;
  uint8_t ClassGroup = 0;
  TLevelMap* Map = nullptr;
  TObjectList* ObjectList = nullptr;

  // True when the last ReadState met a value no object can hold; ReadObject
  // refuses such a record.
  bool RecordDamaged() const { return Damaged; }

 protected:
  // One float field of the record. A NaN or infinity would keep the movement
  // loops from ever reaching a free pixel: it marks the record damaged and
  // reads as 0.
  float ReadRecordFloat(const TStreamPtr& s);
  // For values that cannot be read as they stand (a position too far out to
  // move by one pixel, a count beyond its bound).
  void MarkRecordDamaged() { Damaged = true; }

 private:
  bool Damaged = false;
};

// Registers the module's embedded picture "incbin/freepic.png" (320 x 240).
// Also done before the program's own code runs; the first registration wins.
void RegisterLevelObjectData();
