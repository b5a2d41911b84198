/*
 * Moves the user's choices between TSettings and the ini file. Loading works in layers: defaults
 * from GlobalConsts, then the file, then the command line, and last the language that results.
 * Saving reads the file afresh and lays the current fields over it. GlobalConsts must be filled
 * before loading.
 */
#include "engine/startup/settings.h"

#include "engine/startup/config.h"
#include "engine/startup/ini.h"
#include "engine/startup/log.h"
#include "engine/startup/whole_file.h"

void TSettings::LoadSettings(const std::vector<std::string>& args) {
  TIniParser ini;
  ini.LoadIniFile(kSettingsFile);
  // Fallbacks for keys the file lacks; constants loaded after this call no longer reach these
  // fields.
  const TGlobalConsts& c = GlobalConsts;
  Width = ini.GetInt("graphics", "width", c.DEF_GWIDTH);
  Height = ini.GetInt("graphics", "height", c.DEF_GHEIGHT);
  Bits = ini.GetInt("graphics", "bpp", c.DEF_GBITS);
  Hz = ini.GetInt("graphics", "hz", c.DEF_GHERTZ);
  Windowed = ini.GetInt("graphics", "windowed", c.DEF_WINDOWED);
  MaxFrames = ini.GetInt("graphics", "max_fps", c.DEF_MAXFPS);
  UpKey = ini.GetInt("controls", "up", 38);
  DownKey = ini.GetInt("controls", "down", 40);
  LeftKey = ini.GetInt("controls", "left", 37);
  RightKey = ini.GetInt("controls", "right", 39);
  JumpKey = ini.GetInt("controls", "jump", 162);
  PogoKey = ini.GetInt("controls", "pogo", 164);
  FireKey = ini.GetInt("controls", "fire", 32);
  StatusKey = ini.GetInt("controls", "status", 13);
  MusicVol = ini.GetFloat("sound", "music_volume", c.DEF_MUSICVOL);
  SoundVol = ini.GetFloat("sound", "sound_volume", c.DEF_SOUNDVOL);
  HudEnabled = static_cast<uint8_t>(ini.GetInt("interface", "hud enabled", 1));
  LanguageFile = ini.GetString("language", "name", c.DEF_LANGUAGE);
  // Has to follow the ini reads, which would otherwise overwrite what the switches set, and to
  // precede the language load, which takes LanguageFile as it stands by then.
  ParseParameters(args);
  LoadLanguage(LanguageFile);
}

// The new object is filled before it replaces the old one, which is then destroyed; pointers and
// references into the previous Language become invalid.
void TSettings::LoadLanguage(const std::string& name) {
  auto language = std::make_unique<TLanguage>();
  language->LoadLanguage(name);
  Language = std::move(language);
}

bool TSettings::SaveSettings() const {
  // Starts from the file as it is, so sections, keys and "max_fps" that are
  // not written here survive.
  TIniParser ini;
  ini.LoadIniFile(kSettingsFile);
  ini.SetInt("graphics", "width", Width);
  ini.SetInt("graphics", "height", Height);
  ini.SetInt("graphics", "bpp", Bits);
  ini.SetInt("graphics", "hz", Hz);
  ini.SetInt("graphics", "windowed", Windowed);
  ini.SetInt("controls", "up", UpKey);
  ini.SetInt("controls", "down", DownKey);
  ini.SetInt("controls", "left", LeftKey);
  ini.SetInt("controls", "right", RightKey);
  ini.SetInt("controls", "jump", JumpKey);
  ini.SetInt("controls", "pogo", PogoKey);
  ini.SetInt("controls", "fire", FireKey);
  ini.SetInt("controls", "status", StatusKey);
  ini.SetFloat("sound", "music_volume", MusicVol);
  ini.SetFloat("sound", "sound_volume", SoundVol);
  ini.SetInt("interface", "hud enabled", HudEnabled);
  ini.SetString("language", "name", LanguageFile);
  if (ReplaceWholeFile(kSettingsFile, ini.SaveIniText())) return true;
  LogWriteLine(std::string("File \"") + kSettingsFile + "\" could not be written!");
  return false;
}
