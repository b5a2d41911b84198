#pragma once
// Builds the bytes of big-endian data files in tests, field by field.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

class TBeBytes {
 public:
  TBeBytes& Byte(uint8_t v) {
    Data.push_back(static_cast<char>(v));
    return *this;
  }
  TBeBytes& Int(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int shift = 24; shift >= 0; shift -= 8) Byte(static_cast<uint8_t>(u >> shift));
    return *this;
  }
  // A 32-bit length, then the characters.
  TBeBytes& Str(const std::string& text) {
    Int(static_cast<int32_t>(text.size()));
    Data += text;
    return *this;
  }
  TBeBytes& Raw(const std::string& bytes) {
    Data += bytes;
    return *this;
  }
  // A read-write memory stream holding the bytes, at position 0.
  TStreamPtr Stream() const { return CreateMemoryStream(std::vector<uint8_t>(Data.begin(), Data.end())); }

  std::string Data;
};

// The bytes written to a memory stream.
inline std::string StreamBytes(const std::shared_ptr<TMemoryStream>& stream) {
  return std::string(stream->Data().begin(), stream->Data().end());
}
