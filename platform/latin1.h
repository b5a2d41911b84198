#pragma once
// Text conversion at the SDL boundary: the program's strings are Latin-1.
#include <string>

std::string Latin1ToUtf8(const std::string& text);
// Characters above 255 are dropped.
std::string Utf8ToLatin1(const std::string& text);
