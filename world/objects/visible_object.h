#pragma once
// A game object with a sprite strip.
#include <cstdint>
#include <memory>

#include "world/objects/level_object.h"

class TImage;

class TVisibleObject : public TLevelObject {
 public:
  void Free() override;
  void ReadState(const TStreamPtr& s) override;
  void WriteState(const TStreamPtr& s) override;

  // The frame of Pic to draw now.
  virtual int GetImageIndex() = 0;
  // True draws WhitePic instead of Pic (the flash of a hit enemy).
  virtual bool WasHurt();

  std::shared_ptr<TImage> Pic;
  std::shared_ptr<TImage> WhitePic;
  int32_t PicNum = 0;
  uint8_t PicW = 0;
  uint8_t PicH = 0;
  uint8_t IsForeGround = 0;  // not 0: drawn in front of the foreground tiles
  TRessourceManager* ResMan = nullptr;
};
