#pragma once
// Text helpers for the 8-bit (Latin-1) strings of the program: only the ASCII
// letters change case, so accented letters keep theirs.
#include <string>

std::string UpperAscii(std::string text);
std::string LowerAscii(std::string text);
// Removes every character with a code up to 32 from both ends.
std::string TrimBlanks(const std::string& text);
