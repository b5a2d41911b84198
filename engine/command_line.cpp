/*
 * Turns the program's arguments into settings or into a reason to end. ApplyCommandLine writes the
 * settings as it reads and reports how it finished; it neither prints nor ends the program.
 * ParseParameters acts on that report, using the printing functions further down for help, the
 * mode list and unknown switches.
 */
#include "engine/command_line.h"

#include <filesystem>

#include "engine/log.h"
#include "engine/number_text.h"
#include "engine/settings.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/system.h"
#include "platform/text.h"

// An option with a value takes two arguments, and pending carries its name from one to the next.
// For "/w 800" the first pass sets pending to "w", the second stores 800 in Width and clears it.
TCommandLineResult ApplyCommandLine(TSettings& s, const std::vector<std::string>& args) {
  std::string pending;
  for (const std::string& raw : args) {
    std::string arg = TrimString(LowerString(raw));
    if (pending.empty()) {
      // The prefix is optional, so "width" and "/width" name the same option.
      std::string name = StripSwitchPrefix(arg);
      // Returns at once: later arguments are not read, but settings from earlier ones are already
      // written.
      if (name == "help" || name == "?") return {TCommandLineEnd::Help, name};
      if (name == "lm" || name == "listmodes") return {TCommandLineEnd::ListModes, name};
      // The mode switches share one field, so the last one given wins.
      if (name == "mapedit") s.Mode = 1;
      else if (name == "ted") s.Mode = 2;
      else if (name == "textview") s.Mode = 3;
      else if (name == "nolog") DisableLog();
      else if (name == "xmas") s.xmasmode = 1;
      else if (name == "skipintro") s.skipintro = 1;
      else if (name == "nolimit") s.MaxFrames = -1;
      else if (name == "width" || name == "w" || name == "height" || name == "h" || name == "bpp" ||
               name == "hz" || name == "testlevel" || name == "f" || name == "file" || name == "lang" ||
               name == "language")
        pending = name;
      else
        return {TCommandLineEnd::UnknownSwitch, name};
      // Without this, the option's own name would go on to be read as its value.
      continue;
    }
    // The value of the pending option, whatever it looks like.
    if (pending == "width" || pending == "w") s.Width = ParseIntText(arg);
    else if (pending == "height" || pending == "h") s.Height = ParseIntText(arg);
    else if (pending == "bpp") s.Bits = ParseIntText(arg);
    else if (pending == "hz") s.Hz = ParseIntText(arg);
    else if (pending == "testlevel") s.levelname = arg;
    else if (pending == "f" || pending == "file") s.textfile = arg;
    else s.LanguageFile = arg;
    pending.clear();
  }
  // An option that ends the list without its value changes no setting.
  return {};
}

void TSettings::ParseParameters(const std::vector<std::string>& args) {
  TCommandLineResult result = ApplyCommandLine(*this, args);
  switch (result.End) {
    case TCommandLineEnd::None:
      return;
    case TCommandLineEnd::Help:
      ShowCommandLineHelp();
      // There is no break after this call: the switch counts on EndProgram not coming back.
      EndProgram(0);
    case TCommandLineEnd::ListModes:
      ListGraphicsModes();
      EndProgram(0);
    case TCommandLineEnd::UnknownSwitch:
      Print(UnknownSwitchLine(result.Argument));
      // Status 1 tells a caller of the program about the bad switch; help and the mode list end
      // with 0.
      EndProgram(1);
  }
}

std::string StripSwitchPrefix(const std::string& arg) {
  // Takes off one character at most: "/?" becomes "?", while "--w" becomes "-w", which is no known
  // name.
  if (!arg.empty() && std::string("-/\\+*").find(arg[0]) != std::string::npos) return arg.substr(1);
  return arg;
}

std::string GetExeNameUpper() {
  std::error_code error;
  // On Linux this link points to the running program. With the error argument a failed read gives
  // an empty path instead of an exception, and the help then lacks the name.
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return UpperString(StripAll(exe.string()));
}

std::string UnknownSwitchLine(const std::string& argument) {
  return "Unbekannter Parameter: \"" + argument + "\" Verwenden Sie \"/?\" um mehr zu erfahren.";
}

// The list is plain text with no tie to ApplyCommandLine, so a changed switch has to be changed
// here as well.
void ShowCommandLineHelp() {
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

void ListGraphicsModes() {
  Print("Graphics modes available (WIDTH, HEIGHT, BPP, HZ):");
  // One line per mode, in the order of the heading, such as "640,480,32,60".
  for (const TGraphicsMode& m : GraphicsModes())
    Print(std::to_string(m.Width) + "," + std::to_string(m.Height) + "," + std::to_string(m.Depth) + "," +
          std::to_string(m.Hz));
}
