#pragma once
// The strings of the data files: a 32-bit length, then one byte per character.
#include <cstdint>
#include <string>

#include "platform/stream.h"

// False when the length is negative or longer than what is left of the stream.
bool ReadLengthString(const TStreamPtr& stream, std::string& text);
void WriteLengthString(const TStreamPtr& stream, const std::string& text);
// Bytes between the position and the end.
int64_t BytesLeft(const TStreamPtr& stream);
