#include <gtest/gtest.h>

#include <string>

#include "engine/media/sound.h"
#include "engine/startup/settings.h"
#include "game/menus/audio_menu.h"
#include "game/menus/controls_menu.h"
#include "tests/game/menus/menu_fixture.h"

TEST(AudioMenu, VolumeStepsStopAtTheirEndsAndLandOnExactSteps) {
  struct Case {
    float volume;
    int dir;
    float after;
    const char* shown;
  } cases[] = {
      {0.0f, -1, 0.0f, "0.00"},     // Left at 0 stays 0
      {0.0f, +1, 0.05f, "0.05"},
      {2.0f, +1, 2.0f, "2.00"},     // Right at 2.00 stays 2.00
      {1.98f, +1, 2.0f, "2.00"},
      {0.03f, -1, 0.0f, "0.00"},    // below 0.01 after the step becomes 0
      {0.06f, -1, 0.0f, "0.00"},    // 0.0099999 is below 0.01 too
      {1.0f, -1, 0.95f, "0.95"},    // 0.949999988: shown rounded, not cut
      {1.0f, +1, 1.05f, "1.05"},    // 1.04999995
      {0.4f, -1, 0.35f, "0.35"},
      {0.03f, +1, 0.1f, "0.10"},    // a value between the steps goes to the nearest
  };
  for (const Case& c : cases) {
    const float after = StepVolume(c.volume, c.dir);
    EXPECT_EQ(after, c.after) << c.volume << " " << c.dir;
    EXPECT_EQ(VolumeText(after), c.shown) << c.volume << " " << c.dir;
  }
  EXPECT_EQ(VolumeText(1.0f), "1.00");
  EXPECT_EQ(VolumeText(0.2f), "0.20");
}

// Step after step up to 2.0 and back down to 0, every value is the float
// nearest k * 0.05 and shows as k * 0.05.
TEST(AudioMenu, ManyStepsDoNotDriftOffTheSteps) {
  float v = 0;
  for (int k = 1; k <= 40; ++k) {
    v = StepVolume(v, +1);
    ASSERT_EQ(v, static_cast<float>(k) / 20.0f) << k;
    const std::string cents = std::to_string(5 * k % 100);
    ASSERT_EQ(VolumeText(v), std::to_string(5 * k / 100) + "." + (cents.size() < 2 ? "0" : "") + cents) << k;
  }
  for (int k = 39; k >= 0; --k) {
    v = StepVolume(v, -1);
    ASSERT_EQ(v, static_cast<float>(k) / 20.0f) << k;
  }
}

TEST(AudioMenu, LeftAndRightChangeTheSelectedVolumeAndTheSoundPlayerAtOnce) {
  // Right twice on the sound row, Down, Left once on the music row, then Esc.
  TMenuServices s("wait 1\npress 39\nwait 2\npress 39\nwait 2\npress 40\nwait 2\npress 37\nwait 2\npress 27\n");
  s.Settings.SoundVol = 1.0f;
  s.Settings.MusicVol = 0.5f;
  TAudioMenu menu;
  menu.Init(*s.Menu, "Audio");
  EXPECT_EQ(menu.MenuLoop(), 0);
  EXPECT_EQ(s.Settings.SoundVol, 1.1f);
  EXPECT_EQ(s.Settings.MusicVol, 0.45f);
  EXPECT_EQ(s.Snd->SndVol, s.Settings.SoundVol);
  EXPECT_EQ(s.Snd->MusVol, s.Settings.MusicVol);
  EXPECT_EQ(menu.VolumeTexts, (std::vector<std::string>{"1.10", "0.45"}));
}

TEST(ControlsMenu, ThePromptNamesTheItemInUpperCase) {
  EXPECT_EQ(NewKeyPrompt("Press new \"%1\" key", "Up"), "PRESS NEW \"UP\" KEY");
  // Each %1 in the text is replaced, not just the first. A percent sign without the 1 stays as it
  // is.
  EXPECT_EQ(NewKeyPrompt("%1 or %1?", "Fire"), "FIRE OR FIRE?");
  EXPECT_EQ(NewKeyPrompt("100%", "Jump"), "100%");
}

TEST(ControlsMenu, EnterRebindsTheRowEscInThePromptKeepsItAndAKeyMayServeTwoActions) {
  // Row 0 (Up): Enter, then Esc in the prompt. Row 4 (Jump): Enter, then the
  // Fire key. Row 7 (Status), by Up from row 0: Enter, then "K".
  TMenuServices s("wait 1\npress 13\nwait 2\npress 27\nwait 2\n"
                  "press 40\nwait 2\npress 40\nwait 2\npress 40\nwait 2\npress 40\nwait 2\n"
                  "press 13\nwait 2\npress 17\nwait 2\n"
                  "press 40\nwait 2\npress 40\nwait 2\npress 40\nwait 2\npress 13\nwait 2\npress 75\nwait 2\n"
                  "press 27\n");
  // The four codes differ at the start, so a change shows. Four Downs lead to row 4 and three more
  // to row 7.
  s.Settings.UpKey = 38;
  s.Settings.JumpKey = 32;
  s.Settings.FireKey = 17;
  s.Settings.StatusKey = 13;
  TControlsMenu menu;
  menu.Init(*s.Menu, "Controls");
  EXPECT_EQ(menu.MenuLoop(), 0);
  EXPECT_EQ(s.Settings.UpKey, 38);
  EXPECT_EQ(s.Settings.JumpKey, 17);
  // Giving Jump the Fire key does not take it away from Fire, so rows 4 and 6 show the same name.
  EXPECT_EQ(s.Settings.FireKey, 17);
  EXPECT_EQ(s.Settings.StatusKey, 75);
  const std::vector<std::string>& names = s.Settings.Language->KeyNames;
  EXPECT_EQ(menu.KeyTexts[4], names[17]);
  EXPECT_EQ(menu.KeyTexts[6], names[17]);
  EXPECT_EQ(menu.KeyTexts[7], names[75]);
}

TEST(ControlsMenu, RowsBindTheirSettingsFieldsAndAnUnnamedCodeShowsAsANumber) {
  TMenuServices s;
  int32_t TSettings::*fields[] = {&TSettings::UpKey,   &TSettings::RightKey, &TSettings::DownKey,
                                  &TSettings::LeftKey, &TSettings::JumpKey,  &TSettings::PogoKey,
                                  &TSettings::FireKey, &TSettings::StatusKey};
  // The addresses are compared, not the values: BoundKey has to return a reference to the settings
  // field itself, or a rebind would be written to a copy.
  for (int32_t r = 0; r < 8; ++r) EXPECT_EQ(&BoundKey(s.Settings, r), &(s.Settings.*fields[r])) << r;
  s.Settings.PogoKey = 300;
  TControlsMenu menu;
  menu.Init(*s.Menu, "Controls");
  EXPECT_EQ(menu.KeyTexts[5], "300");
}
