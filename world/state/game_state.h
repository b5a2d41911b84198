#pragma once
// What a game carries from level to level: score, lives, ammunition, key
// gems, drops, the next-life threshold, skill, the level played and god mode,
// with the rules for extra lives and the caps on lives and ammunition.
#include <cstdint>
#include <memory>

#include "platform/stream.h"
#include "world/state/action_queue.h"

class TPlayer;

// Skill codes (bit values, tested against map-item skill masks).
enum : uint8_t {
  SKILL_EASY = 1,
  SKILL_NORMAL = 2,
  SKILL_HARD = 4,
};

// Values of MapOn besides level numbers.
enum : int32_t {
  MAPON_WORLDMAP = -1,
  MAPON_FILE = -2,
};

class TGameState {
 public:
  TGameState() = default;
  TGameState(const TGameState&) = delete;
  TGameState& operator=(const TGameState&) = delete;
  static std::unique_ptr<TGameState> Create() { return std::make_unique<TGameState>(); }

  // Frees the player object, then drops Player and ActionQueue.
  void Free();

  static constexpr int64_t kRecordBytes = 21;
  // The 21-byte record: Score, Lives, Ammo, Keys, Drops, NextLife, GodMode,
  // Skill, MapOn.
  void WriteState(const TStreamPtr& stream) const;
  void ReadState(const TStreamPtr& stream);
  bool HasKey(int32_t k) const;  // false for k > 7
  void SetKeyState(int32_t k, bool on);
  // A new game: empty queue, defaults of the game constants. MapOn stays.
  void Init(uint8_t skill);
  // Adds points; passing NextLife gives one life and doubles NextLife (up to
  // the largest int).
  void AddScore(int32_t n);
  void AddAmmo(int32_t n);  // capped at MAX_AMMO
  // Adds drops; every DEF_NEXT_LIFE_DROPS of them give a life. True when a
  // life was given. A DEF_NEXT_LIFE_DROPS of 0 gives no lives.
  bool AddDrop(int32_t n);
  void AddLife(int32_t n);  // capped at MAX_LIVES
  void LoseAmmo(int32_t n);  // one shot less, never below 0
  void LoseLife(int32_t n);  // n lives less when there are any

  int32_t Score = 0;
  uint8_t Lives = 0;
  uint8_t Ammo = 0;
  int32_t NextLife = 0;
  uint8_t Keys = 0;  // bit k = key gem k
  uint8_t Drops = 0;
  uint8_t Skill = 0;
  int32_t MapOn = 0;  // level number, MAPON_WORLDMAP or MAPON_FILE
  int32_t GodMode = 0;
  // Its PlayExtraLifeSound sounds every extra life.
  std::shared_ptr<TPlayer> Player;
  std::unique_ptr<TActionQueue> ActionQueue;

 private:
  void ExtraLife();
};
