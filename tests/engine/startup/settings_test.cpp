/*
 * Covers the way settings come together: LoadSettings takes defaults, then zolt.ini, then the
 * command line, and SaveSettings writes the result back. The Settings tests go through files in a
 * scratch folder that is also the current folder. The CommandLine tests mostly call
 * ApplyCommandLine directly, which changes the settings it is given and returns how parsing ended,
 * the argument that ended it and a line for a value it refused.
 */
#include <gtest/gtest.h>

#include "engine/startup/command_line.h"
#include "engine/startup/log.h"
#include "engine/startup/settings.h"
#include "tests/support/scratch_dir.h"

namespace {

// The exact bytes of a file saved from the defaults. Names are in upper case and padded to the
// longest one in their section, and lines end in CR LF. Volumes carry nine significant digits, so
// 0.2f appears as 0.200000003. The frame limit is loaded but not written, which is why MAX_FPS is
// absent.
const char* const kDefaultZoltIni =
    "[GRAPHICS]\r\n"
    "WIDTH    = 640\r\n"
    "HEIGHT   = 480\r\n"
    "BPP      = 32\r\n"
    "HZ       = 60\r\n"
    "WINDOWED = 1\r\n"
    "\r\n"
    "[CONTROLS]\r\n"
    "UP     = 38\r\n"
    "DOWN   = 40\r\n"
    "LEFT   = 37\r\n"
    "RIGHT  = 39\r\n"
    "JUMP   = 162\r\n"
    "POGO   = 164\r\n"
    "FIRE   = 32\r\n"
    "STATUS = 13\r\n"
    "\r\n"
    "[SOUND]\r\n"
    "MUSIC_VOLUME = 0.200000003\r\n"
    "SOUND_VOLUME = 1.00000000\r\n"
    "\r\n"
    "[INTERFACE]\r\n"
    "HUD ENABLED = 1\r\n"
    "\r\n"
    "[LANGUAGE]\r\n"
    "NAME = \r\n"
    "\r\n";

}  // namespace

TEST(Settings, DefaultsWithoutFileOrArguments) {
  TScratchDir dir(true);
  TSettings s;
  s.LoadSettings({});
  EXPECT_EQ(s.Width, 640);
  EXPECT_EQ(s.Height, 480);
  EXPECT_EQ(s.Bits, 32);
  EXPECT_EQ(s.Hz, 60);
  EXPECT_EQ(s.Windowed, 1);
  EXPECT_EQ(s.MaxFrames, 60);
  EXPECT_EQ(s.MusicVol, 0.2f);
  EXPECT_EQ(s.SoundVol, 1.0f);
  EXPECT_EQ(std::vector<int32_t>({s.UpKey, s.DownKey, s.LeftKey, s.RightKey, s.JumpKey, s.PogoKey, s.FireKey,
                                  s.StatusKey}),
            std::vector<int32_t>({38, 40, 37, 39, 162, 164, 32, 13}));
  EXPECT_EQ(s.HudEnabled, 1);
  EXPECT_EQ(s.LanguageFile, "");
  EXPECT_EQ(s.Mode, 0);
  ASSERT_NE(s.Language, nullptr);
  // Without a language file there is still a language object with a full table of key names, so
  // callers need no special case.
  EXPECT_EQ(s.Language->KeyNames.size(), 256u);
}

TEST(Settings, ReadsZoltIni) {
  TScratchDir dir(true);
  // "$320" is hexadecimal: 3 * 256 + 2 * 16 = 800. An empty number falls back to the default, but
  // a word such as "loud" reads as 0 and not as the default 1. The 256 for the HUD comes out as 0,
  // which is what its low eight bits hold.
  dir.Write("zolt.ini",
            "[Graphics]\nwidth = $320\nheight =\nmax_fps = 30\nwindowed = 0\n"
            "[sound]\nmusic_volume = 0.5\nsound_volume = loud\n"
            "[interface]\nhud enabled = 256\n[controls]\nfire = 17\n[language]\nname = Deutsch\n");
  // The file may be empty but must exist; a language without a file is refused, and the name from
  // zolt.ini would stay.
  dir.Write("Data/Languages/english.ini", "");
  TSettings s;
  s.LoadSettings({"/lang", "english"});
  EXPECT_EQ(s.Width, 800);
  EXPECT_EQ(s.Height, 480);  // empty number: the default
  EXPECT_EQ(s.MaxFrames, 30);
  EXPECT_EQ(s.Windowed, 0);
  EXPECT_EQ(s.MusicVol, 0.5f);
  EXPECT_EQ(s.SoundVol, 0.0f);
  EXPECT_EQ(s.HudEnabled, 0);
  EXPECT_EQ(s.FireKey, 17);
  EXPECT_EQ(s.LanguageFile, "english");  // the command line wins
}

TEST(Settings, LanguageOptionFindsTheFileWhateverItsCase) {
  TScratchDir dir(true);
  dir.Write("Data/Languages/Deutsch.ini", "[file info]\nlanguage = DE\n[keys]\nYesKey = 74\n");
  TSettings s;
  s.LoadSettings({"/LANG", "Deutsch"});
  // The name is stored in lower case, yet the file "Deutsch.ini" must still be found where file
  // names are case-sensitive.
  EXPECT_EQ(s.LanguageFile, "deutsch");
  ASSERT_NE(s.Language, nullptr);
  EXPECT_EQ(s.Language->LangID, "DE");
  EXPECT_EQ(s.Language->YesKey, 74);
}

TEST(Settings, DefaultFileBytes) {
  TScratchDir dir(true);
  TSettings s;
  s.LoadSettings({});
  ASSERT_TRUE(s.SaveSettings());
  EXPECT_EQ(dir.Read("zolt.ini"), kDefaultZoltIni);
}

TEST(Settings, SavingKeepsWhatItDoesNotWrite) {
  TScratchDir dir(true);
  dir.Write("zolt.ini", "[graphics]\nmax_fps = 30\nwidth = 1\n[mine]\nkey = kept\n");
  TSettings s;
  // "/nolimit" changes the frame limit for this run alone: the stored 30 must survive the save, as
  // the second load shows.
  s.LoadSettings({"/W", "800", "-h", "600", "/nolimit"});
  ASSERT_TRUE(s.SaveSettings());
  std::string saved = dir.Read("zolt.ini");
  // Names already in the file keep their place, so MAX_FPS stays ahead of WIDTH, and missing ones
  // are added after them. The foreign section [MINE] is kept and comes before [CONTROLS], which is
  // new to this file.
  EXPECT_EQ(saved.substr(0, saved.find("[CONTROLS]")),
            "[GRAPHICS]\r\nMAX_FPS  = 30\r\nWIDTH    = 800\r\nHEIGHT   = 600\r\nBPP      = 32\r\nHZ       = 60\r\n"
            "WINDOWED = 1\r\n\r\n[MINE]\r\nKEY = kept\r\n\r\n");
  TSettings again;
  again.LoadSettings({});
  EXPECT_EQ(again.Width, 800);
  EXPECT_EQ(again.MaxFrames, 30);
}

TEST(Settings, UnwritableFileIsReported) {
  TScratchDir dir(true);
  // Writing a file below "zolt.ini" turns that name into a folder, so saving cannot put a file
  // there.
  dir.Write("zolt.ini/inside", "a folder in the way");
  TSettings s;
  s.LoadSettings({});
  EXPECT_FALSE(s.SaveSettings());
}

TEST(CommandLine, Table) {
  TScratchDir dir(true);
  // Both files must exist, or the cases naming these languages would be refused like "NoSuch". The
  // case "/x" is found as well, because a doubled slash in a path counts as one.
  dir.Write("Data/Languages/Deutsch.ini", "");
  dir.Write("Data/Languages/x.ini", "");
  // Slash, backslash, minus, plus and star serve as prefixes, and a switch works without one too.
  // Numbers may be hexadecimal or binary: "%1010000" is 64 + 16 = 80 and "-$280" is -640. Digits
  // before other text count, so " 12abc " gives 12. A switch takes the next argument as its value
  // even if that looks like a switch: "/w /h" is refused as a pair, and "/ted" after it still
  // applies. A switch at the end without a value changes nothing and gives no line.
  struct Case {
    std::vector<std::string> args;
    int width, height, bits, hz, mode;
    std::string language;
    std::string unused = "";  // the line that names a value not used
  } cases[] = {
      {{"/W", "800", "-h", "600"}, 800, 600, 32, 60, 0, ""},
      {{"w", "1024", "\\H", "768", "+bpp", "16", "*hz", "%1010000"}, 1024, 768, 16, 80, 0, ""},
      {{"/W", "$320"}, 800, 480, 32, 60, 0, ""},
      {{"/w"}, 640, 480, 32, 60, 0, ""},
      {{" /WIDTH ", " 12abc "}, 12, 480, 32, 60, 0, ""},
      {{"/MAPEDIT", "/TEXTVIEW"}, 640, 480, 32, 60, 3, ""},
      {{"/TED"}, 640, 480, 32, 60, 2, ""},
      {{"-mapedit"}, 640, 480, 32, 60, 1, ""},
      {{"/LANG", "Deutsch"}, 640, 480, 32, 60, 0, "deutsch"},
      {{"language", "/x"}, 640, 480, 32, 60, 0, "/x"},
      {{"/lang", ""}, 640, 480, 32, 60, 0, ""},
      // The ends of what can work are used.
      {{"/w", "1", "/h", "16384", "/bpp", "0", "/hz", "0"}, 1, 16384, 0, 0, 0, ""},
      {{"/bpp", "32", "/hz", "1000"}, 640, 480, 32, 1000, 0, ""},
      // Values that cannot work keep the setting, and a line names them.
      {{"/w", "abc"}, 640, 480, 32, 60, 0, "",
       "The argument \"/w abc\" is not used: the width must be 1 to 16384; it stays 640."},
      {{"/w", "/h"}, 640, 480, 32, 60, 0, "",
       "The argument \"/w /h\" is not used: the width must be 1 to 16384; it stays 640."},
      {{"/w", "/h", "/ted"}, 640, 480, 32, 60, 2, "",
       "The argument \"/w /h\" is not used: the width must be 1 to 16384; it stays 640."},
      {{"/H", "0"}, 640, 480, 32, 60, 0, "",
       "The argument \"/H 0\" is not used: the height must be 1 to 16384; it stays 480."},
      {{"/height", "16385"}, 640, 480, 32, 60, 0, "",
       "The argument \"/height 16385\" is not used: the height must be 1 to 16384; it stays 480."},
      {{"/w", "-$280"}, 640, 480, 32, 60, 0, "",
       "The argument \"/w -$280\" is not used: the width must be 1 to 16384; it stays 640."},
      {{"/bpp", "-1"}, 640, 480, 32, 60, 0, "",
       "The argument \"/bpp -1\" is not used: the colour depth must be 0 to 32; it stays 32."},
      {{"/bpp", "x"}, 640, 480, 32, 60, 0, "",
       "The argument \"/bpp x\" is not used: the colour depth must be 0 to 32; it stays 32."},
      {{"/hz", "1001"}, 640, 480, 32, 60, 0, "",
       "The argument \"/hz 1001\" is not used: the refresh rate must be 0 to 1000; it stays 60."},
      {{"/HZ", "Fast"}, 640, 480, 32, 60, 0, "",
       "The argument \"/HZ Fast\" is not used: the refresh rate must be 0 to 1000; it stays 60."},
      {{"/lang", "NoSuch"}, 640, 480, 32, 60, 0, "",
       "The argument \"/lang NoSuch\" is not used: Data/Languages/nosuch.ini does not exist; the language stays "
       "the built-in English."},
  };
  for (const Case& c : cases) {
    TSettings s;
    // ApplyCommandLine is called without LoadSettings here, so the test itself supplies the values
    // that a refused argument has to leave in place.
    s.Width = 640, s.Height = 480, s.Bits = 32, s.Hz = 60;
    TCommandLineResult r = ApplyCommandLine(s, c.args);
    std::string name = c.args[0] + " " + (c.args.size() > 1 ? c.args[1] : "") + "...";
    EXPECT_EQ(r.End, TCommandLineEnd::None) << name;
    EXPECT_EQ(s.Width, c.width) << name;
    EXPECT_EQ(s.Height, c.height) << name;
    EXPECT_EQ(s.Bits, c.bits) << name;
    EXPECT_EQ(s.Hz, c.hz) << name;
    EXPECT_EQ(s.Mode, c.mode) << name;
    EXPECT_EQ(s.LanguageFile, c.language) << name;
    // A case without a line expects an empty list, so a message about an accepted value would fail
    // here as well.
    EXPECT_EQ(r.Unused, c.unused.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.unused}) << name;
  }
}

// A language whose file is missing keeps the one zolt.ini named, and the
// settings then load that one.
TEST(CommandLine, AMissingLanguageKeepsTheStoredOne) {
  TScratchDir dir(true);
  dir.Write("Data/Languages/deutsch.ini", "[file info]\nlanguage = DE\n");
  dir.Write("zolt.ini", "[language]\nname = deutsch\n");
  TSettings s;
  s.LoadSettings({"/lang", "nosuch", "/w", "wide", "/h", "600"});
  EXPECT_EQ(s.LanguageFile, "deutsch");
  ASSERT_NE(s.Language, nullptr);
  EXPECT_EQ(s.Language->LangID, "DE");
  // zolt.ini names no width, so refusing "wide" leaves the default; the height after it is still
  // taken.
  EXPECT_EQ(s.Width, 640);
  EXPECT_EQ(s.Height, 600);
}

TEST(CommandLine, SwitchesAndStoredValues) {
  TSettings s;
  s.MaxFrames = 60;
  EXPECT_EQ(ApplyCommandLine(s, {"/xmas", "-SKIPINTRO", "nolimit", "/f", "Data/Text/Help.TXT", "/testlevel", "L1"}).End,
            TCommandLineEnd::None);
  EXPECT_EQ(s.xmasmode, 1);
  EXPECT_EQ(s.skipintro, 1);
  // -1 stands for no limit and replaces the 60 set above.
  EXPECT_EQ(s.MaxFrames, -1);
  // Values of "/f" and "/testlevel" are put in lower case, but the slashes inside a path stay.
  EXPECT_EQ(s.textfile, "data/text/help.txt");
  EXPECT_EQ(s.levelname, "l1");

  // "/NOLOG" acts on the global switch and not on the settings object, so the test sets it before
  // the call and turns it on again for later tests.
  LogEnabled = 1;
  EXPECT_EQ(ApplyCommandLine(s, {"/NOLOG"}).End, TCommandLineEnd::None);
  EXPECT_EQ(LogEnabled, 0);
  LogEnabled = 1;
}

TEST(CommandLine, EndingArguments) {
  // Parsing stops at the first argument that ends the run: "listmodes" wins although "/bogus"
  // follows. The returned argument has lost one prefix and is in lower case, so "--w" is reported
  // as "-w". An empty argument counts as an unknown switch.
  struct Case {
    std::vector<std::string> args;
    TCommandLineEnd end;
    std::string argument;
  } cases[] = {
      {{"/?"}, TCommandLineEnd::Help, "?"},
      {{"-HELP"}, TCommandLineEnd::Help, "help"},
      {{"-LM"}, TCommandLineEnd::ListModes, "lm"},
      {{"listmodes", "/bogus"}, TCommandLineEnd::ListModes, "listmodes"},
      {{"//help"}, TCommandLineEnd::UnknownSwitch, "/help"},
      {{"/w", "800", "/Fast"}, TCommandLineEnd::UnknownSwitch, "fast"},
      {{"--w"}, TCommandLineEnd::UnknownSwitch, "-w"},
      {{""}, TCommandLineEnd::UnknownSwitch, ""},
  };
  for (const Case& c : cases) {
    TSettings s;
    TCommandLineResult r = ApplyCommandLine(s, c.args);
    EXPECT_EQ(r.End, c.end) << c.args[0];
    EXPECT_EQ(r.Argument, c.argument) << c.args[0];
  }
  EXPECT_EQ(UnknownSwitchLine("/help"), "Unbekannter Parameter: \"/help\" Verwenden Sie \"/?\" um mehr zu erfahren.");
}

// At most one prefix character goes, which is what turns "//help" into an unknown switch. A name
// without a prefix and an empty string come back unchanged.
TEST(CommandLine, StripsOnePrefix) {
  EXPECT_EQ(StripSwitchPrefix("/w"), "w");
  EXPECT_EQ(StripSwitchPrefix("\\w"), "w");
  EXPECT_EQ(StripSwitchPrefix("//w"), "/w");
  EXPECT_EQ(StripSwitchPrefix("w"), "w");
  EXPECT_EQ(StripSwitchPrefix(""), "");
}
