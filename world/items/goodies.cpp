/*
 * Binds each kind of item to its class number, picture size, strip and sound. The constructors
 * pass the numbers down to TGoodie, and the load methods only name a file for its helpers.
 * Updating and picking up stay in the base class, which uses what was loaded here.
 */
#include "world/items/goodies.h"

#include "engine/media/sound.h"

TAmmo::TAmmo() : TGoodie(30, 16, 16) {}
void TAmmo::LoadSprites() { LoadStrip("item_blastrod.png"); }
void TAmmo::LoadSounds() { LoadPickUpSound("get_ammo"); }

TLife::TLife() : TGoodie(39, 16, 16) {}
void TLife::LoadSprites() { LoadStrip("item_pelloa.png"); }
void TLife::LoadSounds() { LoadPickUpSound("zolt_getlife"); }
// PickUp calls PlaySnd virtually, so a life gets priority 255 in place of 0 with no change to
// PickUp.
void TLife::PlaySnd(const TSoundPtr& sound) {
  if (Snd) Snd->BonusSnd(sound, 255);
}

// Uses TLife's protected constructor to replace 39 and 16 x 16 with its own values; the sound and
// its priority are inherited.
TKegOLumeron::TKegOLumeron() : TLife(31, 32, 25) {}
void TKegOLumeron::LoadSprites() { LoadStrip("item_keg_o_lumeron.png"); }

// The score items run from 32 to 37 in order of value and share one sound.
TBonus100::TBonus100() : TGoodie(32, 16, 16) {}
void TBonus100::LoadSprites() { LoadStrip("item_morvani_gum.png"); }
void TBonus100::LoadSounds() { LoadPickUpSound("get_score"); }

TBonus200::TBonus200() : TGoodie(33, 16, 16) {}
void TBonus200::LoadSprites() { LoadStrip("item_marshmallow.png"); }
void TBonus200::LoadSounds() { LoadPickUpSound("get_score"); }

TBonus500::TBonus500() : TGoodie(34, 16, 16) {}
void TBonus500::LoadSprites() { LoadStrip("item_chocolate_milk.png"); }
void TBonus500::LoadSounds() { LoadPickUpSound("get_score"); }

TBonus1000::TBonus1000() : TGoodie(35, 16, 16) {}
void TBonus1000::LoadSprites() { LoadStrip("item_sourlings.png"); }
void TBonus1000::LoadSounds() { LoadPickUpSound("get_score"); }

TBonus2000::TBonus2000() : TGoodie(36, 16, 16) {}
void TBonus2000::LoadSprites() { LoadStrip("item_sugar_crunchlets_cereal.png"); }
void TBonus2000::LoadSounds() { LoadPickUpSound("get_score"); }

TBonus5000::TBonus5000() : TGoodie(37, 16, 16) {}
void TBonus5000::LoadSprites() { LoadStrip("item_bag_o_sugar.png"); }
void TBonus5000::LoadSounds() { LoadPickUpSound("get_score"); }

// The keys run from 50 to 53 in gem order, so blue, gem 2, is 52. PickUp hands this number to the
// rising sprite.
TKeyRed::TKeyRed() : TGoodie(50, 16, 16) {}
void TKeyRed::LoadSprites() { LoadStrip("item_gem_red.png"); }
void TKeyRed::LoadSounds() { LoadPickUpSound("get_gem"); }

TKeyYellow::TKeyYellow() : TGoodie(51, 16, 16) {}
void TKeyYellow::LoadSprites() { LoadStrip("item_gem_yellow.png"); }
void TKeyYellow::LoadSounds() { LoadPickUpSound("get_gem"); }

TKeyBlue::TKeyBlue() : TGoodie(52, 16, 16) {}
void TKeyBlue::LoadSprites() { LoadStrip("item_gem_blue.png"); }
void TKeyBlue::LoadSounds() { LoadPickUpSound("get_gem"); }

TKeyGreen::TKeyGreen() : TGoodie(53, 16, 16) {}
void TKeyGreen::LoadSprites() { LoadStrip("item_gem_green.png"); }
void TKeyGreen::LoadSounds() { LoadPickUpSound("get_gem"); }
