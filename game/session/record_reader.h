#pragma once
// Reading save games and demos, which come from outside: a view of a stream
// that notices when a read runs past the end (the stream itself yields zeros
// there), and checks of sizes against the bytes left before anything is made.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/stream.h"

class TRecordReader : public TStream {
 public:
  explicit TRecordReader(TStreamPtr inner) : Inner(std::move(inner)) {}

  std::size_t Read(void* buf, std::size_t count) override;
  std::size_t Write(const void*, std::size_t) override { return 0; }
  std::int64_t Pos() const override { return Inner->Pos(); }
  std::int64_t Size() const override { return Inner->Size(); }
  std::int64_t Seek(std::int64_t pos) override { return Inner->Seek(pos); }
  void Close() override { Inner->Close(); }

  int64_t Left() const;
  // True once any read came up short.
  bool CutShort() const { return Short; }

 protected:
  bool BigEndian() const override { return true; }

 private:
  TStreamPtr Inner;
  bool Short = false;
};

using TRecordReaderPtr = std::shared_ptr<TRecordReader>;

// Big-endian reader over the file; null when it cannot be opened.
TRecordReaderPtr OpenRecordFile(const std::string& path);
// A length-prefixed text whose length fits in what is left; false otherwise.
bool ReadRecordText(TRecordReader& r, std::string& text);
// True when the level block at the reader's position holds a size of 1 to
// the largest level size and as many layer bytes as its mask asks for. The
// position is left where it was.
bool LevelBlockFits(TRecordReader& r);
