#pragma once
// Byte streams over files and memory. Every loader opens its files through
// ReadFile, so "incbin::NAME" reads embedded data and paths resolve case-
// insensitively. Reading past the end yields zeros and never fails.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TStream {
 public:
  virtual ~TStream() = default;

  // Raw access: the number of bytes actually moved.
  virtual std::size_t Read(void* buf, std::size_t count) = 0;
  virtual std::size_t Write(const void* buf, std::size_t count) = 0;
  virtual std::int64_t Pos() const = 0;
  virtual std::int64_t Size() const = 0;
  // Clamped to 0..Size(); returns the new position.
  virtual std::int64_t Seek(std::int64_t pos) = 0;
  virtual void Flush() {}
  virtual void Close() {}

  bool Eof() const { return Pos() >= Size(); }

  // Typed access. Multi-byte values are little-endian here and most
  // significant byte first in a BigEndianStream view.
  std::uint8_t ReadByte();
  std::int32_t ReadInt();
  float ReadFloat();
  std::string ReadString(int length);  // fixed length, 8-bit characters
  // One text line without its line end; a CR before the LF is dropped.
  std::string ReadLine();

  void WriteByte(std::uint8_t value);
  void WriteInt(std::int32_t value);
  void WriteFloat(float value);
  void WriteString(const std::string& text);  // the bytes only, no length
  void WriteLine(const std::string& text);    // text + CR LF

 protected:
  virtual bool BigEndian() const { return false; }
};

using TStreamPtr = std::shared_ptr<TStream>;

// Read-only; never creates. "incbin::NAME" opens embedded data. Null on failure.
TStreamPtr ReadFile(const std::string& url);
// Creates the file or truncates it. Null on failure.
TStreamPtr WriteFile(const std::string& url);
// Read-write at position 0; never creates. Null when the file does not exist.
TStreamPtr OpenFile(const std::string& url);

// A view of the same stream (sharing its position) that reads and writes
// ints and floats big-endian. Null for a null stream.
TStreamPtr BigEndianStream(const TStreamPtr& stream);

// Read-only stream over bytes owned elsewhere (they must outlive it).
TStreamPtr OpenMemoryStream(const void* data, std::size_t size);
// Growable read-write stream holding its own bytes.
class TMemoryStream;
std::shared_ptr<TMemoryStream> CreateMemoryStream(std::vector<std::uint8_t> initial = {});

class TMemoryStream : public TStream {
 public:
  explicit TMemoryStream(std::vector<std::uint8_t> bytes) : Bytes(std::move(bytes)) {}
  std::size_t Read(void* buf, std::size_t count) override;
  std::size_t Write(const void* buf, std::size_t count) override;
  std::int64_t Pos() const override { return Position; }
  std::int64_t Size() const override { return static_cast<std::int64_t>(Bytes.size()); }
  std::int64_t Seek(std::int64_t pos) override;
  const std::vector<std::uint8_t>& Data() const { return Bytes; }

 private:
  std::vector<std::uint8_t> Bytes;
  std::int64_t Position = 0;
};

// Free-function forms used by the text readers; all accept a null stream.
std::string ReadLine(const TStreamPtr& stream);
void WriteLine(const TStreamPtr& stream, const std::string& text);
bool StreamEof(const TStreamPtr& stream);  // true for a null stream
void CloseStream(const TStreamPtr& stream);

// The whole content of a file or "incbin::" name; false when it cannot be read.
bool LoadFileBytes(const std::string& url, std::vector<std::uint8_t>& out);
