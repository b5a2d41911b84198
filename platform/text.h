#pragma once
// Text helpers on the program's 8-bit (Latin-1) strings. Positions count
// characters from 1; 0 means "not found".
#include <cstdint>
#include <string>
#include <string_view>

// Only the ASCII letters change case, so accented letters keep theirs.
std::string UpperString(std::string text);
std::string LowerString(std::string text);
// Upper case for text a player reads: the ASCII letters and the Latin-1
// letters that have a capital ("\xfc" gives "\xdc"); "\xdf" and "\xff" stay.
std::string UpperText(std::string text);
// Without the characters of code 32 and below at both ends.
std::string TrimString(const std::string& text);
// The same trim as a view into text, for parsers that copy only what they keep.
std::string_view TrimView(std::string_view text);
// Skips characters up to code 32, then an optional sign and either "%" binary,
// "$" hexadecimal or decimal digits, up to the first character that does not
// fit. No digits gives 0; the value wraps modulo 2^32.
std::int32_t StringToInt(const std::string& text);
// True when StringToInt finds at least one digit: "abc" and "$" read as 0
// without holding a number.
bool StartsWithInt(const std::string& text);

// The position of the first `part` in `text` at or after position `start`
// (below 1 counts as 1); 0 when there is none.
int FindSubstring(const std::string& text, const std::string& part, int start = 1);
// `count` characters from position `start` on; a negative count takes the rest.
std::string SubstringAt(const std::string& text, int start, int count = -1);
// The first `count` characters.
std::string LeftPart(const std::string& text, int count);
// The last `count` characters.
std::string SliceString(const std::string& text, int count);
// Every `from` replaced by `to`, scanning left to right; an empty `from`
// changes nothing.
std::string ReplaceInString(const std::string& text, const std::string& from, const std::string& to);
// The front of text up to and including its first space, or all of it: the
// unit word wrapping moves.
std::string LeadingWord(const std::string& text);
// The one-character text of a character code (its low 8 bits).
std::string StringFromCharCode(int code);
