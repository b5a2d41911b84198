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
  // The record after the class number, and the whole record. The stream is
  // the caller's (big-endian for save games); nothing for a null stream.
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
};

// Registers the module's embedded picture "incbin/freepic.png" (320 x 240).
// Also done before the program's own code runs; the first registration wins.
void RegisterLevelObjectData();
