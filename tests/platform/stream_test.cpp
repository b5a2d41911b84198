/*
 * Checks binary and text access over memory, files and embedded data, all through the same stream
 * interface. A big-endian view changes only the byte order and works on the stream beneath it,
 * sharing its position. Reads past the end and seeks outside the data are held to what exists
 * instead of failing. Opening returns null when there is nothing to open, and a written file is
 * closed before its content is checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/embedded_data.h"
#include "platform/stream.h"
#include "tests/support/memory_bound.h"
#include "tests/support/scratch_dir.h"

TEST(BigEndianStream, WritesMostSignificantByteFirstAndReadsBack) {
  auto mem = CreateMemoryStream();
  TStreamPtr be = BigEndianStream(mem);
  be->WriteByte(0xAB);
  be->WriteInt(0x01020304);
  be->WriteInt(-2);
  be->WriteFloat(1.5f);
  be->WriteString("hi");
  // -2 is FF FF FF FE in two's complement and 1.5 is 0x3FC00000. The string adds just its two
  // characters, with no length or terminator, so a reader must know how many to ask for.
  const std::vector<std::uint8_t> expected = {0xAB, 1, 2, 3, 4, 0xFF, 0xFF, 0xFF, 0xFE,
                                              0x3F, 0xC0, 0,    0, 'h', 'i'};
  EXPECT_EQ(mem->Data(), expected);

  be->Seek(0);
  EXPECT_EQ(be->ReadByte(), 0xAB);
  EXPECT_EQ(be->ReadInt(), 0x01020304);
  EXPECT_EQ(be->ReadInt(), -2);
  EXPECT_EQ(be->ReadFloat(), 1.5f);
  EXPECT_EQ(be->ReadString(2), "hi");
  EXPECT_TRUE(be->Eof());
}

TEST(BigEndianStream, SharesThePositionOfTheStreamItViews) {
  auto mem = CreateMemoryStream({0, 0, 0, 7, 9});
  TStreamPtr be = BigEndianStream(mem);
  EXPECT_EQ(be->ReadInt(), 7);
  // The four bytes read through the view also moved mem, whose next byte is therefore the 9.
  EXPECT_EQ(mem->Pos(), 4);
  EXPECT_EQ(mem->ReadByte(), 9);
  EXPECT_EQ(BigEndianStream(nullptr), nullptr);
}

TEST(BigEndianStream, NanAndNegativeZeroKeepTheirBits) {
  auto mem = CreateMemoryStream();
  TStreamPtr be = BigEndianStream(mem);
  be->WriteFloat(-0.0f);
  be->WriteFloat(std::nanf(""));
  be->Seek(0);
  float z = be->ReadFloat();
  EXPECT_EQ(z, 0.0f);
  // -0.0 compares equal to 0.0, so only the sign bit shows that it survived. NaN likewise equals
  // nothing, not even itself, and needs isnan.
  EXPECT_TRUE(std::signbit(z));
  EXPECT_TRUE(std::isnan(be->ReadFloat()));
}

TEST(BigEndianStream, ReadingPastTheEndGivesZeros) {
  TStreamPtr be = BigEndianStream(CreateMemoryStream({0x12, 0x34}));
  // The two bytes present keep their places at the top of the number.
  EXPECT_EQ(be->ReadInt(), 0x12340000);  // the missing bytes read as 0
  EXPECT_TRUE(be->Eof());
  EXPECT_EQ(be->ReadInt(), 0);
  EXPECT_EQ(be->ReadByte(), 0);
  EXPECT_EQ(be->ReadFloat(), 0.0f);
  EXPECT_EQ(be->ReadString(5), "");
  // Failed reads leave the position at the end, not beyond it.
  EXPECT_EQ(be->Pos(), 2);
}

TEST(Stream, StringLengthIsLimitedToWhatIsLeft) {
  // A damaged length field must neither allocate nor read beyond the data:
  // the 2 GB it names would be granted here, so the bound shows it.
  EXPECT_TRUE(RunsWithinMemory(std::size_t{64} << 20, [] {
    if (CreateMemoryStream({'a', 'b', 'c'})->ReadString(0x7FFFFFFF) != "abc") std::_Exit(4);
  }));
  TStreamPtr s = CreateMemoryStream({'a', 'b', 'c'});
  EXPECT_EQ(s->ReadString(0x7FFFFFFF), "abc");
  s->Seek(1);
  // A negative length gives an empty string and doesn't move the position, so the next read still
  // starts at "b".
  EXPECT_EQ(s->ReadString(-5), "");
  EXPECT_EQ(s->ReadString(1), "b");
}

TEST(Stream, LittleEndianWithoutTheView) {
  auto mem = CreateMemoryStream();
  mem->WriteInt(0x01020304);
  EXPECT_EQ(mem->Data(), (std::vector<std::uint8_t>{4, 3, 2, 1}));
}

TEST(Stream, TextLinesLoseTheirLineEnds) {
  // CR LF and a bare LF both end a line, the blank line counts as one, and the last line needs no
  // ending. The end is reported right after "last", with no extra empty line.
  const std::string text = "first\r\nsecond\nthird\r\n\nlast";
  TStreamPtr s = CreateMemoryStream(std::vector<std::uint8_t>(text.begin(), text.end()));
  std::vector<std::string> lines;
  while (!StreamEof(s)) lines.push_back(ReadLine(s));
  EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "third", "", "last"}));
  EXPECT_EQ(ReadLine(s), "");
  EXPECT_TRUE(StreamEof(nullptr));
  EXPECT_EQ(ReadLine(nullptr), "");
}

TEST(Stream, WriteLineEndsWithCrLf) {
  auto mem = CreateMemoryStream();
  WriteLine(mem, "a");
  // An empty line still writes its two end bytes.
  WriteLine(mem, "");
  EXPECT_EQ(std::string(mem->Data().begin(), mem->Data().end()), "a\r\n\r\n");
}

TEST(FileStream, ReadOnlyAndReadWriteOpensNeverCreate) {
  TScratchDir dir;
  EXPECT_EQ(ReadFile(dir.File("none.txt")), nullptr);
  EXPECT_EQ(OpenFile(dir.File("none.txt")), nullptr);
  EXPECT_FALSE(dir.Exists("none.txt"));
  EXPECT_EQ(ReadFile(dir.Path.string()), nullptr);  // a folder is no file
}

TEST(FileStream, WriteFileTruncates) {
  TScratchDir dir;
  dir.Write("f.bin", "old content");
  TStreamPtr w = WriteFile(dir.File("f.bin"));
  ASSERT_NE(w, nullptr);
  w->WriteString("new");
  // Closed first, so that everything written is in the file when it is read back.
  CloseStream(w);
  EXPECT_EQ(dir.Read("f.bin"), "new");
}

TEST(FileStream, OpenFileAppendsAtTheEnd) {
  // How the log adds a line: open without creating, go to the end, write.
  TScratchDir dir;
  dir.Write("log.txt", "one\r\n");
  TStreamPtr s = OpenFile(dir.File("log.txt"));
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->ReadLine(), "one");
  s->Seek(s->Size());
  s->WriteLine("two");
  // "one" and "two" take five bytes each with their line ends. The stream is both readable and
  // writable, and its size grows with the write.
  EXPECT_EQ(s->Size(), 10);
  s->Seek(0);
  EXPECT_EQ(s->ReadString(3), "one");
  CloseStream(s);
  EXPECT_EQ(dir.Read("log.txt"), "one\r\ntwo\r\n");
}

TEST(FileStream, SeekIsClampedToTheFile) {
  TScratchDir dir;
  dir.Write("f.bin", "abcd");
  TStreamPtr s = ReadFile(dir.File("f.bin"));
  // Seek returns the position it really reached: 100 is held at the size, 4, and -3 at the start.
  EXPECT_EQ(s->Seek(100), 4);
  EXPECT_TRUE(s->Eof());
  EXPECT_EQ(s->Seek(-3), 0);
  EXPECT_EQ(s->Write("x", 1), 0u);  // read-only
}

TEST(EmbeddedData, ReadableThroughEveryOpenAndFirstRegistrationWins) {
  // strlen leaves out the terminating zero, so 14 bytes are registered. The second registration
  // under the same name is ignored; otherwise the size would be 5.
  static const char first[] = "embedded bytes";
  static const char second[] = "other";
  RegisterEmbeddedData("test/stream.txt", first, std::strlen(first));
  RegisterEmbeddedData("test/stream.txt", second, std::strlen(second));
  for (TStreamPtr s : {ReadFile("incbin::test/stream.txt"), OpenFile("incbin::test/stream.txt")}) {
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Size(), 14);
    EXPECT_EQ(s->ReadLine(), "embedded bytes");
  }
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(LoadFileBytes("incbin::test/stream.txt", bytes));
  EXPECT_EQ(bytes.size(), 14u);
  EXPECT_EQ(ReadFile("incbin::test/missing"), nullptr);
  // Embedded data can be read but not opened for writing.
  EXPECT_EQ(WriteFile("incbin::test/stream.txt"), nullptr);
  EXPECT_EQ(ReadFile("test/stream.txt"), nullptr);  // only with the prefix
}
