#pragma once
// The kinds of collectable items: each its picture, box and pick-up sound.
// What the hero gets for one is written beside it.
#include "world/items/goodie.h"

// 8 shots of ammunition
class TAmmo : public TGoodie {
 public:
  TAmmo();
  void LoadSprites() override;
  void LoadSounds() override;
};

// one life
class TLife : public TGoodie {
 public:
  TLife();
  void LoadSprites() override;
  void LoadSounds() override;
  // A higher priority: a score sound does not cut the life sound off.
  void PlaySnd(const TSoundPtr& sound) override;

 protected:
  TLife(int32_t classID, uint8_t picW, uint8_t picH) : TGoodie(classID, picW, picH) {}
};

// one life, in a bigger picture
class TKegOLumeron : public TLife {
 public:
  TKegOLumeron();
  void LoadSprites() override;
};

// 100 points
class TBonus100 : public TGoodie {
 public:
  TBonus100();
  void LoadSprites() override;
  void LoadSounds() override;
};

// 200 points
class TBonus200 : public TGoodie {
 public:
  TBonus200();
  void LoadSprites() override;
  void LoadSounds() override;
};

// 500 points
class TBonus500 : public TGoodie {
 public:
  TBonus500();
  void LoadSprites() override;
  void LoadSounds() override;
};

// 1000 points
class TBonus1000 : public TGoodie {
 public:
  TBonus1000();
  void LoadSprites() override;
  void LoadSounds() override;
};

// 2000 points
class TBonus2000 : public TGoodie {
 public:
  TBonus2000();
  void LoadSprites() override;
  void LoadSounds() override;
};

// 5000 points
class TBonus5000 : public TGoodie {
 public:
  TBonus5000();
  void LoadSprites() override;
  void LoadSounds() override;
};

// key gem 0
class TKeyRed : public TGoodie {
 public:
  TKeyRed();
  void LoadSprites() override;
  void LoadSounds() override;
};

// key gem 1
class TKeyYellow : public TGoodie {
 public:
  TKeyYellow();
  void LoadSprites() override;
  void LoadSounds() override;
};

// key gem 2
class TKeyBlue : public TGoodie {
 public:
  TKeyBlue();
  void LoadSprites() override;
  void LoadSounds() override;
};

// key gem 3
class TKeyGreen : public TGoodie {
 public:
  TKeyGreen();
  void LoadSprites() override;
  void LoadSounds() override;
};
