/*
 * Runs the program with different command lines and judges it from outside, by exit code, printed
 * text, the transcript of its headless session and the files left in a scratch folder. The
 * switches select help, mode list, game, editors or text viewer, and a small script presses the
 * key that ends the interactive ones. The folder has no Data/ unless a test writes to it, so most
 * runs show the defaults.
 */
#include <gtest/gtest.h>

#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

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
  // Asking for help ends the run before either file is created.
  EXPECT_FALSE(dir.Exists("log.txt"));
  EXPECT_FALSE(dir.Exists("zolt.ini"));
}

TEST(Program, UnknownSwitchEndsWithCodeOne) {
  TScratchDir dir;
  // `shown` is the argument as the message repeats it, without its first slash and in lower case:
  // "//help" gives "/help", "/Fast" gives "fast".
  struct Case { const char* arg; const char* shown; } cases[] = {{"//help", "/help"}, {"/Fast", "fast"}};
  for (const Case& c : cases) {
    // The valid "/w 800" in front does not hide the error, and the "/?" behind it is not acted on:
    // the output is the message alone, with no help text.
    TRunResult r = RunTarnovex(dir.Path, {"/w", "800", c.arg, "/?"});
    EXPECT_EQ(r.ExitCode, 1) << c.arg;
    EXPECT_EQ(r.Output, "Unbekannter Parameter: \"" + std::string(c.shown) +
                            "\" Verwenden Sie \"/?\" um mehr zu erfahren.\n");
  }
  EXPECT_FALSE(dir.Exists("log.txt"));
}

TEST(Program, ModeList) {
  TScratchDir dir;
  // A dash introduces a switch just as a slash does.
  TRunResult r = RunTarnovex(dir.Path, {"-LM"});
  EXPECT_EQ(r.ExitCode, 0);
  EXPECT_EQ(r.Output,
            "Graphics modes available (WIDTH, HEIGHT, BPP, HZ):\n"
            "640,480,32,60\n800,600,32,60\n1024,768,32,60\n1280,960,32,60\n");
  EXPECT_FALSE(dir.Exists("log.txt"));
}

TEST(Program, EachModeSetsItsTitleAndOpensItsWindow) {
  struct Case {
    std::vector<std::string> args;
    std::string title, mode;
    // The defaults describe a normal end, so a row names these two fields only when the program is
    // expected to fail.
    int exitCode = 0;
    std::string end = "exit 0\n";
  } cases[] = {
      {{}, "TARNOVEX: untitled game", "mode 640 480 0 60"},
      {{"/bpp", "0"}, "TARNOVEX: untitled game", "mode 640 480 0 60"},
      {{"/mapedit"}, "TARNOVEX Map Editor v0.11", "mode 640 480 0 60"},
      {{"/ted"}, "TARNOVEX TileSet Editor v0.03", "mode 640 480 0 60"},
      // Without Data/ the text view's border pictures are missing, which ends the program.
      {{"/textview", "/w", "800", "/h", "600"}, "TARNOVEX Text Viewer v0.02", "mode 800 600 32 60", 1,
       "notice Image \"Data/Graphics/Help/help_border_top.png\" could not be loaded!\nexit 1\n"},
  };
  for (const Case& c : cases) {
    TScratchDir dir;
    // Key 27 is Escape. The text viewer row has already ended with its error by then, so the
    // script plays no part in it.
    TRunResult r = RunTarnovex(dir.Path, c.args, "wait 3\npress 27\nwait 3\n");
    EXPECT_EQ(r.ExitCode, c.exitCode) << c.title;
    // The transcript is compared whole, which also fixes the order: the title is set before the
    // window opens, and nothing else is reported in between.
    EXPECT_EQ(r.Transcript, "title " + c.title + "\n" + c.mode + "\n" + c.end) << c.title;
  }
}

TEST(Program, GameAndLevelEditorStartTheLog) {
  // All four runs share this folder on purpose, because each check depends on the log the earlier
  // runs left.
  TScratchDir dir;
  dir.Write("Data/game.ini", "[game]\ntitle = Zolt\n");
  RunTarnovex(dir.Path, {}, "press 27\n");
  // 41 characters cover the 38 of the title line, its line break and the first "=" of the next
  // line.
  EXPECT_EQ(dir.Read("log.txt").substr(0, 41), "TARNOVEX: Zolt - TARNOVEX Version 0.38\r\n=");
  RunTarnovex(dir.Path, {"/ted"}, "press 27\n");
  EXPECT_NE(dir.Read("log.txt").find("TARNOVEX: Zolt - TARNOVEX"), std::string::npos);  // only appended to
  RunTarnovex(dir.Path, {"/mapedit", "/nolog"}, "press 27\n");
  // With /nolog the level editor leaves the existing file as it was, so the game's heading is
  // still there.
  EXPECT_NE(dir.Read("log.txt").find("TARNOVEX: Zolt - TARNOVEX"), std::string::npos);
  RunTarnovex(dir.Path, {"/mapedit"}, "press 27\n");
  // Compared from position 0, so the level editor must have begun the file anew and not appended
  // to the game's log.
  EXPECT_EQ(dir.Read("log.txt").substr(0, 27), "TARNOVEX Map Editor v0.11\r\n");
}
