// The hero against the world: contacts, tile pick-ups, switches, key-gem
// sockets, doors, pushes, kicks and death. Placeholders until they are built:
// the sequences end at once so the hero never stays stuck in them.
#include "world/hero/zolt.h"

void TZolt::CollideWith(TPhysicsObject& /*other*/) {}

void TZolt::CheckBonusItems() {}

void TZolt::CheckKeyHolder() {}

void TZolt::UseKeyGem() { Stand(); }

void TZolt::UseObject() { Stand(); }

void TZolt::Teleport() { Stand(); }

void TZolt::CheckSwitch(bool ceiling) {
  if (ceiling) PlaySnd(HitCeilingSound);
}

void TZolt::ToggleTargetOf(int32_t /*cx*/, int32_t /*cy*/, const char* /*warning*/) {}

void TZolt::PushLeft(TActor& /*pusher*/) {}

void TZolt::PushRight(TActor& /*pusher*/) {}

void TZolt::KickLeft() {}

void TZolt::KickRight() {}

void TZolt::Hurt(int /*amount*/) {}

void TZolt::Die() { Action = ZOLT_DYING; }

void TZolt::DieAnimation() {}

bool TZolt::IsDying() { return Action == ZOLT_DYING; }

bool TZolt::IsDead() { return false; }
