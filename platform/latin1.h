#pragma once
// Text conversion at the SDL boundary: the program's strings are Latin-1, with
// byte 153 as the trademark sign (as the fonts draw it).
#include <string>

std::string Latin1ToUtf8(const std::string& text);
// Other characters above 255 are dropped.
std::string Utf8ToLatin1(const std::string& text);
