/*
 * Implements byte streams over stdio files, borrowed memory and owned memory, and the functions
 * that open them. The typed reads and writes of TStream are built on the virtual Read and Write,
 * so a concrete stream supplies only raw access, and BigEndian() alone decides the byte order.
 * ReadFile, WriteFile and OpenFile first separate embedded urls from disk paths, then hand out a
 * shared stream or null. LoadFileBytes goes through ReadFile, so it accepts both kinds of url.
 */
#include "platform/stream.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/embedded_data.h"
#include "platform/filesystem.h"

namespace {
// A stdio file. stdio needs a seek between reading and writing.
class TFileStream : public TStream {
 public:
  explicit TFileStream(std::FILE* file) : File(file) {}
  // Close clears File, so an explicit Close followed by destruction closes the handle once.
  ~TFileStream() override { Close(); }

  std::size_t Read(void* buf, std::size_t count) override {
    if (!File) return 0;
    Switch(false);
    return std::fread(buf, 1, count, File);
  }
  std::size_t Write(const void* buf, std::size_t count) override {
    if (!File) return 0;
    Switch(true);
    Unflushed = true;
    return std::fwrite(buf, 1, count, File);
  }
  // After Close both Pos and Size give 0, so Eof() is true and read loops end.
  std::int64_t Pos() const override { return File ? std::ftell(File) : 0; }
  std::int64_t Size() const override {
    if (!File) return 0;
    // fstat sees only what has left the stdio buffer, so without this flush Size would lag behind
    // Write and Seek would clamp too low.
    if (Unflushed) std::fflush(File);  // written bytes count once they reach the file
    Unflushed = false;
    struct stat st;
    return ::fstat(::fileno(File), &st) == 0 ? static_cast<std::int64_t>(st.st_size) : 0;
  }
  std::int64_t Seek(std::int64_t pos) override {
    if (!File) return 0;
    // Size flushes pending writes first, so the clamp covers bytes written a moment ago.
    pos = std::clamp<std::int64_t>(pos, 0, Size());
    std::fseek(File, static_cast<long>(pos), SEEK_SET);
    // The fseek above already allows either direction; a following Write merely makes one more
    // seek, to the same place.
    Writing = false;
    return Pos();
  }
  void Flush() override {
    if (File) std::fflush(File);
  }
  void Close() override {
    if (File) std::fclose(File);
    File = nullptr;
  }

 private:
  // Seeks by 0 when the direction changes, which leaves the position alone but meets the stdio
  // rule. Read and Write must call it before touching File.
  void Switch(bool writing) {
    if (writing != Writing) std::fseek(File, 0, SEEK_CUR);
    Writing = writing;
  }
  std::FILE* File;
  bool Writing = false;
  // Mutable because the const Size() does the flushing and resets it.
  mutable bool Unflushed = false;
};

// Bytes owned elsewhere (embedded data), read-only.
class TConstMemoryStream : public TStream {
 public:
  TConstMemoryStream(const void* data, std::size_t size)
      : Bytes(static_cast<const std::uint8_t*>(data)), Length(size) {}
  std::size_t Read(void* buf, std::size_t count) override {
    // Position never passes Length, since Read adds at most the rest and Seek clamps, so the
    // subtraction cannot wrap.
    std::size_t n = std::min(count, Length - Position);
    if (n) std::memcpy(buf, Bytes + Position, n);
    Position += n;
    return n;
  }
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Pos() const override { return static_cast<std::int64_t>(Position); }
  std::int64_t Size() const override { return static_cast<std::int64_t>(Length); }
  std::int64_t Seek(std::int64_t pos) override {
    Position = static_cast<std::size_t>(std::clamp<std::int64_t>(pos, 0, Size()));
    return Pos();
  }

 private:
  const std::uint8_t* Bytes;
  std::size_t Length;
  std::size_t Position = 0;
};

// The same stream, with multi-byte values most significant byte first.
class TBigEndianView : public TStream {
 public:
  explicit TBigEndianView(TStreamPtr inner) : Inner(std::move(inner)) {}
  std::size_t Read(void* buf, std::size_t count) override { return Inner->Read(buf, count); }
  std::size_t Write(const void* buf, std::size_t count) override { return Inner->Write(buf, count); }
  std::int64_t Pos() const override { return Inner->Pos(); }
  std::int64_t Size() const override { return Inner->Size(); }
  std::int64_t Seek(std::int64_t pos) override { return Inner->Seek(pos); }
  void Flush() override { Inner->Flush(); }
  void Close() override { Inner->Close(); }

 protected:
  bool BigEndian() const override { return true; }

 private:
  TStreamPtr Inner;
};

TStreamPtr OpenStdio(const std::string& url, const char* mode) {
  std::FILE* f = std::fopen(ResolvePath(url).c_str(), mode);
  return f ? std::make_shared<TFileStream>(f) : nullptr;
}
}  // namespace

std::uint8_t TStream::ReadByte() {
  std::uint8_t b = 0;
  Read(&b, 1);
  return b;
}

std::int32_t TStream::ReadInt() {
  // Starts as zeros so that a short read gives zeros for the absent bytes: with only 05 left, the
  // little-endian result is 5.
  std::uint8_t b[4] = {0, 0, 0, 0};
  Read(b, 4);
  // Bytes 01 02 03 04 give 0x04030201 in little-endian order and 0x01020304 in big-endian order.
  std::uint32_t v = BigEndian() ? (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) |
                                      (std::uint32_t(b[2]) << 8) | b[3]
                                : (std::uint32_t(b[3]) << 24) | (std::uint32_t(b[2]) << 16) |
                                      (std::uint32_t(b[1]) << 8) | b[0];
  return static_cast<std::int32_t>(v);
}

float TStream::ReadFloat() {
  // Goes through ReadInt so that the bit pattern follows the stream's byte order; memcpy then
  // reinterprets the bits without a numeric conversion.
  std::uint32_t bits = static_cast<std::uint32_t>(ReadInt());
  float f;
  std::memcpy(&f, &bits, sizeof f);
  return f;
}

std::string TStream::ReadString(int length) {
  // Never more than is left: a damaged length must not allocate gigabytes.
  std::int64_t left = std::max<std::int64_t>(0, Size() - Pos());
  // A negative length counts as 0. With 3 bytes left, a length of 100 reads 3.
  std::size_t n = static_cast<std::size_t>(std::clamp<std::int64_t>(length, 0, left));
  std::string text(n, '\0');
  text.resize(n ? Read(text.data(), n) : 0);
  return text;
}

std::string TStream::ReadLine() {
  std::string line;
  // The end of the stream also ends a line, so a last line without LF is still returned; an empty
  // result can mean a blank line or the end.
  char c;
  while (Read(&c, 1) == 1 && c != '\n') line.push_back(c);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

void TStream::WriteByte(std::uint8_t value) { Write(&value, 1); }

void TStream::WriteInt(std::int32_t value) {
  std::uint32_t v = static_cast<std::uint32_t>(value);
  std::uint8_t b[4];
  for (int i = 0; i < 4; ++i) {
    // For 0x01020304 the first byte has shift 24 and is 01 in big-endian order, or shift 0 and is
    // 04 in little-endian order.
    int shift = BigEndian() ? 24 - 8 * i : 8 * i;
    b[i] = static_cast<std::uint8_t>(v >> shift);
  }
  Write(b, 4);
}

void TStream::WriteFloat(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  WriteInt(static_cast<std::int32_t>(bits));
}

void TStream::WriteString(const std::string& text) { Write(text.data(), text.size()); }

void TStream::WriteLine(const std::string& text) {
  WriteString(text);
  Write("\r\n", 2);
}

std::size_t TMemoryStream::Read(void* buf, std::size_t count) {
  std::size_t pos = static_cast<std::size_t>(Position);
  std::size_t n = pos < Bytes.size() ? std::min(count, Bytes.size() - pos) : 0;
  if (n) std::memcpy(buf, Bytes.data() + pos, n);
  Position += static_cast<std::int64_t>(n);
  return n;
}

std::size_t TMemoryStream::Write(const void* buf, std::size_t count) {
  std::size_t pos = static_cast<std::size_t>(Position);
  // Overwrites in place and grows only by what sticks out: 4 bytes written at 8 of 10 make the
  // size 12.
  if (pos + count > Bytes.size()) Bytes.resize(pos + count);
  if (count) std::memcpy(Bytes.data() + pos, buf, count);
  Position += static_cast<std::int64_t>(count);
  return count;
}

std::int64_t TMemoryStream::Seek(std::int64_t pos) {
  Position = std::clamp<std::int64_t>(pos, 0, Size());
  return Position;
}

TStreamPtr ReadFile(const std::string& url) {
  if (IsEmbeddedUrl(url)) {
    const TEmbeddedData* d = EmbeddedDataForUrl(url);
    return d ? OpenMemoryStream(d->Data, d->Size) : nullptr;
  }
  if (GetFileType(url) != 1) return nullptr;
  return OpenStdio(url, "rb");
}

TStreamPtr WriteFile(const std::string& url) {
  if (IsEmbeddedUrl(url)) return nullptr;
  return OpenStdio(url, "wb");
}

TStreamPtr OpenFile(const std::string& url) {
  // Embedded data opens here too, but as a read-only stream whose Write returns 0.
  if (IsEmbeddedUrl(url)) return ReadFile(url);
  if (GetFileType(url) != 1) return nullptr;
  return OpenStdio(url, "r+b");
}

TStreamPtr BigEndianStream(const TStreamPtr& stream) {
  return stream ? std::make_shared<TBigEndianView>(stream) : nullptr;
}

TStreamPtr OpenMemoryStream(const void* data, std::size_t size) {
  return std::make_shared<TConstMemoryStream>(data, size);
}

std::shared_ptr<TMemoryStream> CreateMemoryStream(std::vector<std::uint8_t> initial) {
  return std::make_shared<TMemoryStream>(std::move(initial));
}

std::string ReadLine(const TStreamPtr& stream) { return stream ? stream->ReadLine() : ""; }

void WriteLine(const TStreamPtr& stream, const std::string& text) {
  if (stream) stream->WriteLine(text);
}

bool StreamEof(const TStreamPtr& stream) { return !stream || stream->Eof(); }

void CloseStream(const TStreamPtr& stream) {
  if (stream) stream->Close();
}

bool LoadFileBytes(const std::string& url, std::vector<std::uint8_t>& out) {
  TStreamPtr s = ReadFile(url);
  if (!s) return false;
  out.resize(static_cast<std::size_t>(std::max<std::int64_t>(0, s->Size())));
  // Shrinks to the count really read. An empty file gives an empty vector and still returns true;
  // when the stream cannot be opened, out is left as it was.
  out.resize(out.empty() ? 0 : s->Read(out.data(), out.size()));
  return true;
}
