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
  EXPECT_FALSE(dir.Exists("log.txt"));
  EXPECT_FALSE(dir.Exists("zolt.ini"));
}

TEST(Program, UnknownSwitchEndsWithCodeOne) {
  TScratchDir dir;
  struct Case { const char* arg; const char* shown; } cases[] = {{"//help", "/help"}, {"/Fast", "fast"}};
  for (const Case& c : cases) {
    TRunResult r = RunTarnovex(dir.Path, {"/w", "800", c.arg, "/?"});
    EXPECT_EQ(r.ExitCode, 1) << c.arg;
    EXPECT_EQ(r.Output, "Unbekannter Parameter: \"" + std::string(c.shown) +
                            "\" Verwenden Sie \"/?\" um mehr zu erfahren.\n");
  }
  EXPECT_FALSE(dir.Exists("log.txt"));
}
