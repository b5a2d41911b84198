/*
 * Turns the argument list into settings, and prints the texts for the switches that end the
 * program. ApplyCommandLine walks the arguments once, remembering an option until the next
 * argument supplies its value, and reports refused values and the reason to stop in its result
 * rather than printing them. TSettings::ParseParameters is the step that acts on that result: it
 * prints the refused values first, then returns to start a mode or shows the requested text and
 * ends the program.
 */
#include "engine/startup/command_line.h"

#include <filesystem>

#include "engine/startup/log.h"
#include "engine/startup/number_text.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/text.h"

namespace {

// As game.ini's sizes: the largest window anything here can open.
constexpr int32_t kMaxSize = 16384;
constexpr int32_t kMaxDepth = 32;
constexpr int32_t kMaxRate = 1000;

// The pointer to member lets one range check and one message serve four different settings.
struct TNumberOption {
  const char* what;
  int32_t TSettings::*field;
  int32_t min, max;
};

// The entries are static, so the returned pointer stays valid after the call. A null pointer means
// that the option takes text instead of a number.
const TNumberOption* NumberOption(const std::string& name) {
  static const TNumberOption width{"width", &TSettings::Width, 1, kMaxSize};
  static const TNumberOption height{"height", &TSettings::Height, 1, kMaxSize};
  static const TNumberOption depth{"colour depth", &TSettings::Bits, 0, kMaxDepth};
  static const TNumberOption rate{"refresh rate", &TSettings::Hz, 0, kMaxRate};
  if (name == "width" || name == "w") return &width;
  if (name == "height" || name == "h") return &height;
  if (name == "bpp") return &depth;
  if (name == "hz") return &rate;
  return nullptr;
}

std::string NotUsed(const std::string& option, const std::string& value, const std::string& why) {
  return "The argument \"" + option + " " + value + "\" is not used: " + why;
}

}  // namespace

// For "/W 800 -nolog", the first argument sets pending to "w", the second becomes the width and
// clears pending, and the third is read as a switch again.
TCommandLineResult ApplyCommandLine(TSettings& s, const std::vector<std::string>& args) {
  TCommandLineResult result;
  std::string pending, pendingAsGiven;
  for (const std::string& raw : args) {
    // Values are lower-cased along with switches, so level, text file and language names arrive in
    // lower case; only the messages quote the argument as typed.
    std::string arg = TrimString(LowerString(raw));
    if (pending.empty()) {
      std::string name = StripSwitchPrefix(arg);
      // The lines gathered so far go along with each early return, so refused values are still
      // reported when the program ends here.
      if (name == "help" || name == "?") return {TCommandLineEnd::Help, name, result.Unused};
      if (name == "lm" || name == "listmodes") return {TCommandLineEnd::ListModes, name, result.Unused};
      // The mode switches overwrite each other: after "mapedit ted" Mode is 2.
      if (name == "mapedit") s.Mode = 1;
      else if (name == "ted") s.Mode = 2;
      else if (name == "textview") s.Mode = 3;
      else if (name == "nolog") DisableLog();
      else if (name == "xmas") s.xmasmode = 1;
      else if (name == "skipintro") s.skipintro = 1;
      else if (name == "nolimit") s.MaxFrames = -1;
      else if (name == "width" || name == "w" || name == "height" || name == "h" || name == "bpp" ||
               name == "hz" || name == "testlevel" || name == "f" || name == "file" || name == "lang" ||
               name == "language") {
        pending = name;
        pendingAsGiven = TrimString(raw);
      } else {
        // An empty argument ends up here too when no option is waiting for a value.
        return {TCommandLineEnd::UnknownSwitch, name, result.Unused};
      }
      continue;
    }
    // The value of the pending option, whatever it looks like.
    const std::string asGiven = TrimString(raw);
    // The prefix is not stripped from a value, so "-5" keeps its sign and is refused by the range
    // instead of being read as 5.
    if (const TNumberOption* option = NumberOption(pending)) {
      const int32_t value = ParseIntText(arg);
      // Depth and rate allow 0, so the range alone could not turn down a text that has no number
      // in it.
      if (StartsWithInt(arg) && value >= option->min && value <= option->max) {
        s.*option->field = value;
      } else {
        result.Unused.push_back(NotUsed(pendingAsGiven, asGiven,
                                        "the " + std::string(option->what) + " must be " + std::to_string(option->min) +
                                            " to " + std::to_string(option->max) + "; it stays " +
                                            std::to_string(s.*option->field) + "."));
      }
    } else if (pending == "testlevel") {
      s.levelname = arg;
    } else if (pending == "f" || pending == "file") {
      s.textfile = arg;
    } else if (arg.empty() || GetFileType(LanguagePath(arg)) == 1) {
      s.LanguageFile = arg;
    } else {
      const std::string kept = s.LanguageFile.empty() ? "the built-in English" : "\"" + s.LanguageFile + "\"";
      result.Unused.push_back(
          NotUsed(pendingAsGiven, asGiven, LanguagePath(arg) + " does not exist; the language stays " + kept + "."));
    }
    pending.clear();
  }
  return result;
}

void TSettings::ParseParameters(const std::vector<std::string>& args) {
  TCommandLineResult result = ApplyCommandLine(*this, args);
  // Printed before the switch, because three of its four cases end the program.
  for (const std::string& line : result.Unused) PrintError(line);
  switch (result.End) {
    case TCommandLineEnd::None:
      return;
    case TCommandLineEnd::Help:
      ShowCommandLineHelp();
      // No break follows, so EndProgram must not return; otherwise help would run on into the mode
      // list.
      EndProgram(0);
    case TCommandLineEnd::ListModes:
      ListGraphicsModes();
      EndProgram(0);
    case TCommandLineEnd::UnknownSwitch:
      Print(UnknownSwitchLine(result.Argument));
      // Ends with status 1, so a calling script can tell a wrong switch from the help and mode
      // list, which end with 0.
      EndProgram(1);
  }
}

std::string StripSwitchPrefix(const std::string& arg) {
  // Removes a single character: "/w" becomes "w", but "--help" becomes "-help" and counts as
  // unknown.
  if (!arg.empty() && std::string("-/\\+*").find(arg[0]) != std::string::npos) return arg.substr(1);
  return arg;
}

std::string GetExeNameUpper() {
  std::error_code error;
  // On Linux this link names the running executable. With the error argument, a failed read gives
  // an empty path instead of an exception.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return UpperString(StripAll(exe.string()));
}

std::string UnknownSwitchLine(const std::string& argument) {
  return "Unbekannter Parameter: \"" + argument + "\" Verwenden Sie \"/?\" um mehr zu erfahren.";
}

void ShowCommandLineHelp() {
  // Built on each call, since the application title and the executable's name are only known at
  // run time.
  const std::string lines[] = {
      "",
      AppTitle() + " - Kommandozeilenparameter:",
      "",
      GetExeNameUpper() + " [/W(IDTH) <x>] [/H(EIGHT) <x>] [/BPP <x>] [/HZ <x>] [/LM] [/NOLOG] [/?]",
      "",
      "  /W(IDTH)  <x> - Legt die horizontale Aufloesung auf <x> Pixel fest.",
      "                  (Standardwert: 640)",
      "  /H(EIGHT) <x> - Legt die vertikale Aufloesung auf <x> Pixel fest.",
      "                  (Standardwert: 480)",
      "",
      "  /BPP <x> - Legt die Farbtiefe auf <x> Bit fest. 0 erzwingt Fenstermodus",
      "             (Standardwert: 32)",
      "  /HZ  <x> - Legt Bildrate auf <x> Hz fest. Beeinflusst Spielgeschwindigkeit.",
      "             (Standardwert: 60)",
      "  /LANG <x>      - Setzt Sprache auf <x>",
      "  /TESTLEVEL <x> - Startet Level \"<x>.tvl\"",
      "  /NOLOG         - Programm erstellt keine Log-Datei",
      "  /NOLIMIT       - Frame-Limiter wird deaktiviert.",
      "  /LM            - Listet unterstuetzte Grafikmodi auf.",
      "  /MAPEDIT       - Startet den Level-Editor.",
      "  /?             - Zeigt diesen Hilfetext an.",
  };
  for (const std::string& line : lines) Print(line);
}

// One line for each mode, such as "640,480,32,60", in the order of the heading.
void ListGraphicsModes() {
  Print("Graphics modes available (WIDTH, HEIGHT, BPP, HZ):");
  for (const TGraphicsMode& m : GraphicsModes())
    Print(std::to_string(m.Width) + "," + std::to_string(m.Height) + "," + std::to_string(m.Depth) + "," +
          std::to_string(m.Hz));
}
