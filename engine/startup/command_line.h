#pragma once
// The command line: switches and options, lower-cased and trimmed, with one
// optional leading "-", "/", "\", "+" or "*".
#include <string>
#include <vector>

class TSettings;

// What ends the program instead of starting a mode.
enum class TCommandLineEnd { None, Help, ListModes, UnknownSwitch };

struct TCommandLineResult {
  TCommandLineEnd End = TCommandLineEnd::None;
  std::string Argument;  // the unknown switch, lower-cased, prefix removed
  // One line for each option whose value was not used, naming it as given.
  std::vector<std::string> Unused;
};

// Applies the arguments to the settings in order and stops at the first one
// that ends the program. "nolog" switches the log off at once. A width or
// height outside 1..16384, a depth outside 0..32, a rate outside 0..1000, a
// value without a number, or a language whose file is missing from
// Data/Languages/ keeps the setting as it was.
TCommandLineResult ApplyCommandLine(TSettings& settings, const std::vector<std::string>& args);

// arg without its first character when that is one of the prefixes.
std::string StripSwitchPrefix(const std::string& arg);
// The executable's file name without folder and extension, upper-cased.
std::string GetExeNameUpper();
// The line printed for an unknown switch.
std::string UnknownSwitchLine(const std::string& argument);
void ShowCommandLineHelp();
void ListGraphicsModes();
