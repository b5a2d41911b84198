/*
 * Keeps a game's running totals and turns score and drops into lives. AddScore and AddDrop both go
 * through ExtraLife, which has the player sound it and leaves the cap to AddLife. Init creates the
 * action queue and Free drops it. The record has no field tags, so ReadState must follow the order
 * of WriteState exactly.
 */
#include "world/state/game_state.h"

#include <algorithm>
#include <limits>

#include "engine/startup/config.h"
#include "world/objects/player.h"

void TGameState::Free() {
  // Called explicitly because another shared_ptr may keep the player alive; its Free clears the
  // pointer back to this state.
  if (Player) Player->Free();
  Player.reset();
  ActionQueue.reset();
}

void TGameState::WriteState(const TStreamPtr& stream) const {
  auto s = BigEndianStream(stream);
  if (!s) return;
  s->WriteInt(Score);
  s->WriteByte(Lives);
  s->WriteByte(Ammo);
  s->WriteByte(Keys);
  s->WriteByte(Drops);
  s->WriteInt(NextLife);
  s->WriteInt(GodMode);
  s->WriteByte(Skill);
  s->WriteInt(MapOn);
}

void TGameState::ReadState(const TStreamPtr& stream) {
  auto s = BigEndianStream(stream);
  if (!s) return;
  Score = s->ReadInt();
  Lives = s->ReadByte();
  Ammo = s->ReadByte();
  Keys = s->ReadByte();
  Drops = s->ReadByte();
  NextLife = s->ReadInt();
  GodMode = s->ReadInt();
  Skill = s->ReadByte();
  MapOn = s->ReadInt();
}

bool TGameState::HasKey(int32_t k) const {
  if (k < 0 || k > 7) return false;
  return (Keys >> k) & 1;
}

void TGameState::SetKeyState(int32_t k, bool on) {
  if (k < 0 || k > 7) return;
  const uint8_t bit = static_cast<uint8_t>(1u << k);
  // Clearing gem 2 from Keys 5 masks out bit 4 and leaves 1.
  Keys = on ? Keys | bit : Keys & ~bit;
}

void TGameState::Init(uint8_t skill) {
  ActionQueue = TActionQueue::Create();
  GodMode = 0;
  Skill = skill;
  Score = 0;
  Drops = 0;
  Keys = 0;
  Lives = GlobalConsts.DEF_LIVES;
  Ammo = GlobalConsts.DEF_AMMO;
  NextLife = GlobalConsts.DEF_NEXT_LIFE_SCORE;
}

void TGameState::ExtraLife() {
  // Sounds even when Lives is already at its cap; without a player the life is still added.
  if (Player) Player->PlayExtraLifeSound();
  AddLife(1);
}

void TGameState::AddScore(int32_t n) {
  // Added as unsigned, since signed overflow is undefined.
  Score = static_cast<int32_t>(static_cast<uint32_t>(Score) + static_cast<uint32_t>(n));
  if (Score < NextLife) return;
  // One life a call, however large n is: at NextLife 1000, a score of 5000 gives one life and
  // raises the threshold to 2000.
  ExtraLife();
  // The threshold stops at the largest int: left below it, every later call
  // would give a life.
  const int64_t doubled = std::clamp<int64_t>(int64_t{NextLife} * 2, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
  NextLife = static_cast<int32_t>(doubled);
}

void TGameState::AddAmmo(int32_t n) {
  // A negative n takes shots away, never below none.
  Ammo = static_cast<uint8_t>(std::clamp<int64_t>(int64_t{Ammo} + n, 0, GlobalConsts.MAX_AMMO));
}

bool TGameState::AddDrop(int32_t n) {
  Drops = static_cast<uint8_t>(static_cast<uint32_t>(Drops) + static_cast<uint32_t>(n));
  const uint8_t perLife = GlobalConsts.DEF_NEXT_LIFE_DROPS;
  // A drop count of 0 per life gives no lives at all.
  if (perLife == 0) return false;
  bool gotLife = false;
  // With 100 drops per life, 98 + 5 = 103 gives one life and leaves 3.
  while (Drops >= perLife) {
    ExtraLife();
    Drops = static_cast<uint8_t>(Drops - perLife);
    gotLife = true;
  }
  return gotLife;
}

void TGameState::AddLife(int32_t n) {
  Lives = static_cast<uint8_t>(std::min<int64_t>(int64_t{Lives} + n, GlobalConsts.MAX_LIVES));
}

void TGameState::LoseAmmo(int32_t) {
  if (Ammo > 0) --Ammo;
}

void TGameState::LoseLife(int32_t n) {
  // Never through 0 to 255.
  if (Lives > 0) Lives = static_cast<uint8_t>(std::clamp<int64_t>(int64_t{Lives} - n, 0, 255));
}
