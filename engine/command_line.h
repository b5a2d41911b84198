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
};

// Applies the arguments to the settings in order and stops at the first one
// that ends the program. "nolog" switches the log off at once.
TCommandLineResult ApplyCommandLine(TSettings& settings, const std::vector<std::string>& args);

// arg without its first character when that is one of the prefixes.
std::string StripSwitchPrefix(const std::string& arg);
// The executable's file name without folder and extension, upper-cased.
std::string GetExeNameUpper();
// The line printed for an unknown switch.
std::string UnknownSwitchLine(const std::string& argument);
void ShowCommandLineHelp();
void ListGraphicsModes();
