/*
 * Raises and lowers the sound and music volumes held in the settings. MenuLoop polls the arrow
 * keys, steps the selected value, passes it to the sound player and rebuilds the texts that
 * DrawItemValue prints. Nothing is kept pending, so leaving with Esc keeps the changes.
 */
#include "game/menus/audio_menu.h"

#include <cmath>
#include <cstdlib>

#include "engine/media/sound.h"
#include "engine/screen/key_repeat.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "game/menus/wrist_menu.h"
#include "platform/font.h"
#include "platform/input.h"

// A value between steps is pulled onto one: 0.98 up is 1.03, times 20 is 20.6, rounded 21, so the
// result is 1.05.
float StepVolume(float volume, int dir) {
  if (dir < 0) {
    volume = volume - 0.05f;
    if (volume < 0.01f) volume = 0;
  } else {
    volume = volume + 0.05f;
    if (volume > 2.0f) volume = 2.0f;
  }
  // Sums of 0.05f drift off the steps (1.0 + 0.05 is 1.04999995, twenty
  // steps from 0 are not 1.0): back to the float nearest the step.
  return static_cast<float>(std::lround(volume * 20.0f)) / 20.0f;
}

// Works on whole hundredths: 0.05 gives 5, which splits into 0 and "5", and the padding makes it
// "0.05" rather than "0.5".
std::string VolumeText(float volume) {
  const long hundredths = std::lround(static_cast<double>(volume) * 100.0);
  const long whole = std::labs(hundredths);
  const std::string cents = std::to_string(whole % 100);
  return (hundredths < 0 ? "-" : "") + std::to_string(whole / 100) + "." + (cents.size() < 2 ? "0" : "") + cents;
}

void TAudioMenu::Init(TWristMenu& parent, const std::string& title) {
  TWristMenuScreen::Init(parent, title);
  MenuItems = parent.Settings->Language->AudioMenuItems;
  MenuStates.assign(MenuItems.size(), kItemNormal);
  ItemsX = 15;
  SetVolumeTexts();
}

void TAudioMenu::SetVolumeTexts() {
  VolumeTexts = {VolumeText(Parent->Settings->SoundVol), VolumeText(Parent->Settings->MusicVol)};
}

void TAudioMenu::DrawItemValue(std::size_t i, int32_t row) {
  // Items without a value text draw nothing here.
  if (i < VolumeTexts.size())
    Rend->DrawTxt(": " + VolumeTexts[i], static_cast<float>(Parent->WinX + 100), static_cast<float>(Parent->WinY + 15 + 8 * row));
}

int32_t TAudioMenu::MenuLoop() {
  SetVolumeTexts();
  TMenuFrame frame(*this, 2);
  TSettings& s = *Parent->Settings;
  for (;;) {
    const int32_t key = frame.Input();
    int dir = 0;
    // The arrows are polled only in frames where Input reported no key.
    if (key == 0) {
      if (KeyHitRepeat(KEY_LEFT, 20, 4))
        dir = -1;
      else if (KeyHitRepeat(KEY_RIGHT, 20, 4))
        dir = 1;
    }
    if (dir != 0) {
      // The player clamps a channel at full volume; the menu keeps the value.
      if (MenuPos == 0) {
        s.SoundVol = StepVolume(s.SoundVol, dir);
        Parent->Snd->SetSndVol(s.SoundVol);
      } else {
        s.MusicVol = StepVolume(s.MusicVol, dir);
        Parent->Snd->SetMusVol(s.MusicVol);
      }
      // The drawn texts are copies and would go on showing the old volume without this.
      SetVolumeTexts();
    }
    if (key == 27) {
      FlushKeysRepeat();
      return 0;
    }
    if (key == 112) {
      FlushKeysRepeat();
      frame.RunHelp();
    }
    frame.End();
  }
}
