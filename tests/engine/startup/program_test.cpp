#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/startup/program.h"
#include "engine/startup/settings.h"
#include "tests/support/renderer_screen.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace {
// The one picture the level editor cannot start without.
void WriteEditorPicture(const TScratchDir& dir) {
  WriteSolidPng(dir.File("Data/Graphics/Enemies/Enemies.png"), 16, 16, 0x808080);
}
}  // namespace

TEST(Program, HelpText) {
  TScratchDir dir;
  TRunResult r = RunTarnovex(dir.Path, {"/?"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output,
            "\n"
            "TARNOVEX - Kommandozeilenparameter:\n"
            "\n"
            "TARNOVEX [/W(IDTH) <x>] [/H(EIGHT) <x>] [/BPP <x>] [/HZ <x>] [/LM] [/NOLOG] [/?]\n"
            "\n"
            "  /W(IDTH)  <x> - Legt die horizontale Aufloesung auf <x> Pixel fest.\n"
            "                  (Standardwert: 640)\n"
            "  /H(EIGHT) <x> - Legt die vertikale Aufloesung auf <x> Pixel fest.\n"
            "                  (Standardwert: 480)\n"
            "\n"
            "  /BPP <x> - Legt die Farbtiefe auf <x> Bit fest. 0 erzwingt Fenstermodus\n"
            "             (Standardwert: 32)\n"
            "  /HZ  <x> - Legt Bildrate auf <x> Hz fest. Beeinflusst Spielgeschwindigkeit.\n"
            "             (Standardwert: 60)\n"
            "  /LANG <x>      - Setzt Sprache auf <x>\n"
            "  /TESTLEVEL <x> - Startet Level \"<x>.tvl\"\n"
            "  /NOLOG         - Programm erstellt keine Log-Datei\n"
            "  /NOLIMIT       - Frame-Limiter wird deaktiviert.\n"
            "  /LM            - Listet unterstuetzte Grafikmodi auf.\n"
            "  /MAPEDIT       - Startet den Level-Editor.\n"
            "  /?             - Zeigt diesen Hilfetext an.\n");
  // Help ends the run before the log is started or the settings are saved, so neither file may
  // appear.
  EXPECT_FALSE(dir.Exists("log.txt"));
  EXPECT_FALSE(dir.Exists("zolt.ini"));
}

TEST(Program, UnknownSwitchEndsWithCodeOne) {
  TScratchDir dir;
  // One prefix character is removed and the rest is put in lower case before it is shown: "//help"
  // becomes "/help" and "/Fast" becomes "fast".
  struct Case { const char* arg; const char* shown; } cases[] = {{"//help", "/help"}, {"/Fast", "fast"}};
  for (const Case& c : cases) {
    // The unknown switch stands before "/?", and the first argument that ends the run wins, so the
    // help text must not be printed.
    TRunResult r = RunTarnovex(dir.Path, {"/w", "800", c.arg, "/?"});
    EXPECT_EQ(r.ExitCode, 1) << c.arg;
    EXPECT_EQ(r.Output, "Unbekannter Parameter: \"" + std::string(c.shown) +
                            "\" Verwenden Sie \"/?\" um mehr zu erfahren.\n");
  }
  EXPECT_FALSE(dir.Exists("log.txt"));
}

// Values that cannot work keep what zolt.ini holds, standard error names
// them, and quitting writes the kept values back.
TEST(Program, CommandLineValuesThatCannotWorkKeepTheSettings) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  dir.Write("zolt.ini", "[graphics]\nwidth = 800\nheight = 480\nbpp = 32\n[language]\nname = deutsch\n");
  // The valid "/h 600" stands between refused values to show that a refused pair is skipped as a
  // whole and later arguments still count. The script has to get through the quit question,
  // because the settings are written on quitting.
  TRunResult r = RunTarnovex(dir.Path, {"/skipintro", "/W", "abc", "/h", "600", "/bpp", "-8", "/lang", "nosuch"},
                             "wait 5\npress 27\nwait 5\npress 74\nwait 5\n");  // Esc, then the German yes key
  EXPECT_EQ(r.ExitCode, 0) << r.Transcript;
  // Both sources meet in this line: 800 is kept from zolt.ini because "abc" was refused, and 600
  // replaces the stored 480.
  EXPECT_NE(r.Transcript.find("mode 800 600 0 60\n"), std::string::npos) << r.Transcript;
  // The messages follow the order of the arguments and quote them as typed, and each names the
  // value that stays.
  EXPECT_EQ(r.Errors,
            "The argument \"/W abc\" is not used: the width must be 1 to 16384; it stays 800.\n"
            "The argument \"/bpp -8\" is not used: the colour depth must be 0 to 32; it stays 32.\n"
            "The argument \"/lang nosuch\" is not used: Data/Languages/nosuch.ini does not exist; the language "
            "stays \"deutsch\".\n");
  const std::string ini = dir.Read("zolt.ini");
  EXPECT_NE(ini.find("WIDTH    = 800\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("HEIGHT   = 600\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("BPP      = 32\r\n"), std::string::npos) << ini;
  EXPECT_NE(ini.find("NAME = deutsch\r\n"), std::string::npos) << ini;
}

TEST(Program, ModeList) {
  TScratchDir dir;
  TRunResult r = RunTarnovex(dir.Path, {"-LM"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output,
            "Graphics modes available (WIDTH, HEIGHT, BPP, HZ):\n"
            "640,480,32,60\n800,600,32,60\n1024,768,32,60\n1280,960,32,60\n");
  EXPECT_FALSE(dir.Exists("log.txt"));
}

TEST(Program, EachModeSetsItsTitleAndOpensItsWindow) {
  // The transcript ends like this when the first picture of a mode is missing: a notice, then exit
  // code 1 in place of the usual "exit 0".
  const std::string kNoHelpBorder =
      "notice Image \"Data/Graphics/Help/help_border_top.png\" could not be loaded!\nexit 1\n";
  struct Case {
    std::vector<std::string> args;
    std::string title, mode;
    bool startsLog;  // only the game and the level editor create "log.txt"
    int exitCode = 0;
    std::string end = "exit 0\n";
  } cases[] = {
      // Without Data/ the menus' first picture is missing, which ends the program.
      {{}, "TARNOVEX: untitled game", "mode 640 480 0 60", true, 1, kNoHelpBorder},
      {{"/bpp", "0"}, "TARNOVEX: untitled game", "mode 640 480 0 60", true, 1, kNoHelpBorder},
      {{"/mapedit"}, "TARNOVEX Map Editor v0.11", "mode 640 480 0 60", true},
      {{"/ted"}, "TARNOVEX TileSet Editor v0.03", "mode 640 480 0 60", false},
      // Without Data/ the text view's border pictures are missing, which ends the program.
      {{"/textview", "/w", "800", "/h", "600"}, "TARNOVEX Text Viewer v0.02", "mode 800 600 32 60", false, 1,
       kNoHelpBorder},
  };
  for (const Case& c : cases) {
    TScratchDir dir;
    // Written for each case, since a case has a folder of its own. It lets "/mapedit" start, while
    // the menus and the text view still lack their border pictures.
    WriteEditorPicture(dir);
    TRunResult r = RunTarnovex(dir.Path, c.args, "wait 3\npress 27\nwait 3\n");
    EXPECT_EQ(r.ExitCode, c.exitCode) << c.title;
    // Comparing the whole transcript also shows that the title is set before the window opens and
    // that nothing else is reported in between.
    EXPECT_EQ(r.Transcript, "title " + c.title + "\n" + c.mode + "\n" + c.end) << c.title;
    EXPECT_EQ(dir.Exists("log.txt"), c.startsLog) << c.title;
  }
}

TEST(Program, GameAndLevelEditorStartTheLog) {
  // The four runs share this folder and their order matters: the game creates the log, the next
  // two runs must leave its header in place, and the last one must replace it.
  TScratchDir dir;
  WriteEditorPicture(dir);
  dir.Write("Data/game.ini", "[game]\ntitle = Zolt\n");
  RunTarnovex(dir.Path, {}, "press 27\n");
  // The title line has 38 characters; with the line break and the first equals sign that makes 41.
  EXPECT_EQ(dir.Read("log.txt").substr(0, 41), "TARNOVEX: Zolt - TARNOVEX Version 0.38\r\n=");
  RunTarnovex(dir.Path, {"/ted"}, "press 27\n");
  EXPECT_NE(dir.Read("log.txt").find("TARNOVEX: Zolt - TARNOVEX"), std::string::npos);  // only appended to
  // Without "/nolog" the level editor would start a new log, as the last run shows, and the game's
  // header would be gone.
  RunTarnovex(dir.Path, {"/mapedit", "/nolog"}, "press 27\n");
  EXPECT_NE(dir.Read("log.txt").find("TARNOVEX: Zolt - TARNOVEX"), std::string::npos);
  RunTarnovex(dir.Path, {"/mapedit"}, "press 27\n");
  // 25 characters of title and the line break make 27.
  EXPECT_EQ(dir.Read("log.txt").substr(0, 27), "TARNOVEX Map Editor v0.11\r\n");
}

TEST(Program, WithoutADisplayItSaysSoAndEndsWithCodeOne) {
  // Not headless and no display to open: SDL would fall back to a driver
  // that shows nothing, and the editor would wait for a key for ever.
  const char* bin = std::getenv("TARNOVEX_TEST_BIN");
  ASSERT_NE(bin, nullptr);
  TScratchDir dir;
  WriteEditorPicture(dir);
  // The command below changes into the scratch folder and starts ./tarnovex there, so the program
  // finds the editor picture by its relative path.
  std::filesystem::copy_file(std::filesystem::path(bin) / "tarnovex", dir.Path / "tarnovex");
  for (const char* mode : {"/ted", "/mapedit", "/textview"}) {
    SCOPED_TRACE(mode);
    // The order of the redirections matters: standard error goes to the pipe first, then standard
    // output alone is dropped. The four variables are removed so that neither a display nor the
    // headless mode is inherited. A run that hangs is stopped by timeout after 20 seconds and
    // yields 124, which fails the check for 1 instead of blocking the tests.
    const std::string command = "cd '" + dir.Path.string() +
                                "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u TARNOVEX_HEADLESS "
                                "-u TARNOVEX_SCRIPT timeout 20 ./tarnovex " + mode + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string err;
    char buffer[512];
    // The pipe is read to its end before pclose, so the program cannot stall on a full pipe or
    // lose its reader while it is still writing.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) err.append(buffer, n);
    const int status = pclose(pipe);
    // WEXITSTATUS has a meaning only after a normal exit, hence the ASSERT before it.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_NE(err.find("No display could be opened"), std::string::npos) << err;
  }
}

TEST(Program, AWindowSizeThatCannotWorkOpensTheDefaultAndIsLogged) {
  // Zero, a size far too large and a negative one. The log must quote the value as written in
  // game.ini and name the 640 used in its place.
  for (const char* width : {"0", "100000", "-640"}) {
    SCOPED_TRACE(width);
    TScratchDir dir;
    WriteEditorPicture(dir);
    dir.Write("Data/game.ini", std::string("[editors]\nmapedit winwidth = ") + width + "\n");
    TRunResult r = RunTarnovex(dir.Path, {"/mapedit"}, "wait 3\npress 27\nwait 3\n");
    EXPECT_EQ(r.ExitCode, 0);
    EXPECT_EQ(r.Transcript, "title TARNOVEX Map Editor v0.11\nmode 640 480 0 60\nexit 0\n");
    EXPECT_NE(dir.Read("log.txt").find(std::string("\"mapedit winwidth\" = \"") + width +
                                       "\" cannot be used, 640 is taken instead\r\n"),
              std::string::npos);
  }
}

namespace {

// Mode entries that end the process with a code telling which ran.
TProgramModes ExitingModes() {
  // The entries are positional and must keep the member order of TProgramModes. The game yields
  // 10, or 11 with the intro skipped; the level editor 12, the tile editor 13 and the text view
  // 14. std::_Exit ends the child process at once, without running exit handlers or static
  // destructors.
  return {[](TSettings&, bool skipEngineIntro) { std::_Exit(skipEngineIntro ? 11 : 10); },
          [] { std::_Exit(12); }, [] { std::_Exit(13); }, [](TSettings&) { std::_Exit(14); }};
}

int RunEntry(std::vector<std::string> args, const TProgramModes& modes) {
  // The program name takes the first place, as in main. It goes in before the pointers are
  // collected, because inserting may move the strings and leave earlier pointers dangling.
  args.insert(args.begin(), "tarnovex");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return RunProgram(static_cast<int>(argv.size()), argv.data(), modes);
}

}  // namespace

TEST(ProgramEntry, DispatchesAndPassesTheSkipIntroSwitch) {
  // With "/ted" and "/textview" together the later switch decides, hence 14 and not 13.
  struct Case { std::vector<std::string> args; int code; } cases[] = {
      {{}, 10}, {{"-skipintro"}, 11}, {{"/mapedit"}, 12}, {{"/ted"}, 13}, {{"/ted", "/textview"}, 14}};
  for (const Case& c : cases)
    EXPECT_EXIT(RunEntry(c.args, ExitingModes()), ::testing::ExitedWithCode(c.code), "") << c.code;
}

TEST(ProgramEntry, UnhandledErrorIsPrintedAndEndsWithMinusOne) {
  TProgramModes modes = ExitingModes();
  modes.TileEditor = [] { throw std::runtime_error("tile sheet missing"); };
  // An exit status keeps the low eight bits, so -1 arrives as 255. The last argument is matched
  // against standard error, where the text of the exception must appear.
  EXPECT_EXIT(RunEntry({"/ted"}, modes), ::testing::ExitedWithCode(255), "tile sheet missing");
}
