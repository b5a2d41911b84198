/*
 * Reads and writes length-prefixed strings, checking each length read before fetching the text.
 */
#include "world/level/length_string.h"

bool ReadLengthString(const TStreamPtr& stream, std::string& text) {
  const int32_t length = stream->ReadInt();
  // On failure text is unchanged, but the length has already been consumed.
  if (length < 0 || length > BytesLeft(stream)) return false;
  text = stream->ReadString(length);
  return true;
}

void WriteLengthString(const TStreamPtr& stream, const std::string& text) {
  stream->WriteInt(static_cast<int32_t>(text.size()));
  stream->WriteString(text);
}

int64_t BytesLeft(const TStreamPtr& stream) {
  const int64_t left = stream->Size() - stream->Pos();
  return left > 0 ? left : 0;
}
