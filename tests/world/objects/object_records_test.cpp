/*
 * Checks the byte layout of object records and that reading one restores what was written. Record
 * serialises an object through a big-endian view, and AfterClassNumber positions a new stream
 * where ReadState starts. The layouts nest: a physics record begins with the visible one, and an
 * actor record with the physics one. Later tests go through WriteObject and ReadObject, including
 * unknown class numbers, null arguments and floats out of range.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <memory>

#include "tests/support/be_bytes.h"
#include "tests/support/record_bytes.h"
#include "tests/world/objects/test_objects.h"
#include "world/objects/object_factory.h"

namespace {

// The class number comes first in the bytes, because WriteState writes it itself.
std::shared_ptr<TMemoryStream> Record(TLevelObject& o) {
  auto bytes = CreateMemoryStream();
  o.WriteState(BigEndianStream(bytes));
  return bytes;
}

// The stream after the class number, as ReadObject hands it over.
TStreamPtr AfterClassNumber(const std::shared_ptr<TMemoryStream>& bytes) {
  // Works on a new stream because the one just written to stands at its end. ReadInt steps over
  // the four bytes that ReadState does not expect.
  auto s = BigEndianStream(CreateMemoryStream(bytes->Data()));
  s->ReadInt();
  return s;
}

TEST(ObjectRecords, VisibleRecord) {
  TTestVisible o;
  o.X = -5, o.Y = 300, o.Timer = 7, o.PicNum = 3, o.IsForeGround = 1;
  auto bytes = Record(o);
  // Five ints and one byte make 21 bytes, which is where the floats of a physics record begin.
  EXPECT_EQ(StreamBytes(bytes),
            TBeBytes().Int(500).Int(-5).Int(300).Int(7).Int(3).Byte(1).Data);
  TTestVisible back;
  back.ReadState(AfterClassNumber(bytes));
  EXPECT_EQ(back.X, -5);
  EXPECT_EQ(back.Y, 300);
  EXPECT_EQ(back.Timer, 7);
  EXPECT_EQ(back.PicNum, 3);
  EXPECT_EQ(back.IsForeGround, 1);
}

TEST(ObjectRecords, PhysicsRecordIs45BytesAndReplacesWhatPrepSet) {
  TTestPhysics o;
  o.X = 40, o.Y = 31, o.Timer = 2, o.PicNum = 1, o.IsForeGround = 0;
  // Each value is an exact binary fraction, so the comparisons below can use plain equality. Six
  // floats after the 21 visible bytes give 21 + 24 = 45.
  o.Gravity = 0.5f, o.CW = 0.25f, o.VelX = -1.5f, o.VelY = 3.0f, o.PosX = 40.75f, o.PosY = 31.5f;
  auto bytes = Record(o);
  ASSERT_EQ(bytes->Data().size(), 45u);
  // 34 first, the floats as IEEE singles, most significant byte first.
  EXPECT_EQ(StreamBytes(bytes).substr(0, 4), TBeBytes().Int(34).Data);
  EXPECT_EQ(StreamBytes(bytes).substr(21, 4), std::string("\x3f\x00\x00\x00", 4));  // 0.5
  TTestPhysics back;
  back.ReadState(AfterClassNumber(bytes));
  EXPECT_EQ(back.X, 40);
  EXPECT_EQ(back.Y, 31);
  EXPECT_EQ(back.PicNum, 1);
  EXPECT_EQ(back.Gravity, 0.5f);  // not the constant Prep put there
  EXPECT_EQ(back.CW, 0.25f);
  EXPECT_EQ(back.VelX, -1.5f);
  EXPECT_EQ(back.VelY, 3.0f);
  EXPECT_EQ(back.PosX, 40.75f);
  EXPECT_EQ(back.PosY, 31.5f);
}

TEST(ObjectRecords, ActorRecordAddsActionDirectionAndDo) {
  TTestActor o;
  o.Action = 6, o.Direction = 0, o.Do = 2, o.Anims = 9;
  auto bytes = Record(o);
  ASSERT_EQ(bytes->Data().size(), 57u);
  // Three ints follow the 45 physics bytes, hence 57 in all.
  EXPECT_EQ(StreamBytes(bytes).substr(45), TBeBytes().Int(6).Int(0).Int(2).Data);
  TTestActor back;
  back.ReadState(AfterClassNumber(bytes));
  EXPECT_EQ(back.Action, 6);
  EXPECT_EQ(back.Direction, 0);
  EXPECT_EQ(back.Do, 2);
  EXPECT_EQ(back.Anims, 0);  // not stored
}

TEST(ObjectRecords, ReadObjectReadsNothingMoreForAnUnknownNumber) {
  for (int n : {38, 0, 299}) {
    auto bytes = CreateMemoryStream(std::vector<uint8_t>());
    auto s = BigEndianStream(bytes);
    s->WriteInt(n);
    // Stands for whatever follows the class number. It must stay unread, so the position is
    // expected to be 4.
    s->WriteInt(1234);
    s->Seek(0);
    EXPECT_EQ(ReadObject(s), nullptr) << n;
    EXPECT_EQ(s->Pos(), 4) << n;
  }
  EXPECT_EQ(ReadObject(nullptr), nullptr);
}

TEST(ObjectRecords, EveryBuiltClassWritesAndReadsBackItsRecord) {
  for (int i = 0; i < kClassNumberCount; ++i) {
    const TClassNumber& c = kClassNumbers[i];
    // Table rows without a Make function cannot be built, so they have no record to test.
    if (!c.Make) continue;
    auto o = CreateObjectByClassID(c.ClassID);
    auto bytes = Record(*o);
    EXPECT_EQ(bytes->Data().size(), RecordBytes(c.Record)) << c.Name;
    auto s = BigEndianStream(CreateMemoryStream(bytes->Data()));
    auto back = ReadObject(s);
    ASSERT_NE(back, nullptr) << c.Name;
    // A reader that took too few or too many bytes would put every later record in the stream out
    // of step.
    EXPECT_EQ(s->Pos(), s->Size()) << c.Name;
    // Writing the copy again compares all stored fields at once, without naming those of each
    // class.
    EXPECT_EQ(StreamBytes(Record(*back)), StreamBytes(bytes)) << c.Name;
  }
}


TEST(ObjectRecords, WriteObjectAndReadObjectAreBigEndianOnAPlainStream) {
  auto hero = CreateObjectByClassID(2);
  ASSERT_NE(hero, nullptr);
  // Four different bytes, so that any wrong byte order shows.
  hero->X = 0x00F10203;
  auto plain = CreateMemoryStream();
  WriteObject(hero, plain);
  EXPECT_EQ(StreamBytes(plain).substr(0, 8), TBeBytes().Int(2).Int(0x00F10203).Data);
  // The same bytes as through a big-endian view.
  auto viewed = CreateMemoryStream();
  WriteObject(hero, BigEndianStream(viewed));
  EXPECT_EQ(StreamBytes(plain), StreamBytes(viewed));

  // Reads from a plain stream too, so ReadObject has to deal with the byte order itself.
  auto back = ReadObject(CreateMemoryStream(plain->Data()));
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(back->ClassID, 2);
  EXPECT_EQ(back->X, 0x00F10203);
  WriteObject(nullptr, plain);  // nothing, no crash
  WriteObject(hero, nullptr);
}

// A hero record with one of its six floats replaced by raw bits.
std::vector<uint8_t> HeroRecordWithFloat(int field, float value) {
  auto bytes = CreateMemoryStream();
  WriteObject(CreateObjectByClassID(2), bytes);
  std::vector<uint8_t> data = bytes->Data();
  uint32_t bits;
  // Copies the bit pattern unchanged, so NaN and infinity reach the record as they are.
  std::memcpy(&bits, &value, 4);
  // Field 0 starts at byte 21 and field 2 at byte 29, counting the class number.
  const size_t at = 21 + 4 * field;  // after the visible record
  // Most significant byte first: 1.5f has the bits 3FC00000 and is stored as 3F C0 00 00.
  for (int i = 0; i < 4; ++i) data[at + i] = static_cast<uint8_t>(bits >> (24 - 8 * i));
  return data;
}

TEST(ObjectRecords, AFloatNoObjectCanHoldMakesTheRecordDamaged) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    int Field;  // Gravity, CW, VelX, VelY, PosX, PosY
    float Value;
    bool Damaged;
  };
  // The two limits differ at the edge. Positions (fields 4 and 5) must stay below 16777216 in
  // size, so 16777215 passes and 16777216 does not. The other four fields may reach 65536 exactly,
  // but 65536.5 is too much. Negative zero is an ordinary value.
  const Case cases[] = {
      {0, nan, true},         {1, inf, true},          {2, -inf, true},         {3, nan, true},
      {4, inf, true},         {5, -nan, true},         {4, 16777216.0f, true},  {5, -16777216.0f, true},
      {4, 16777215.0f, false}, {3, -0.0f, false},
      // A speed or pull beyond crossing the largest level in one frame.
      {0, 1e30f, true},        {1, -1e30f, true},       {2, 65536.5f, true},     {3, -3.4e38f, true},
      {0, 65536.0f, false},    {2, -65536.0f, false},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> data = HeroRecordWithFloat(c.Field, c.Value);
    auto s = CreateMemoryStream(data);
    auto back = ReadObject(s);
    EXPECT_EQ(back == nullptr, c.Damaged) << c.Field << " " << c.Value;
    EXPECT_EQ(s->Pos(), s->Size()) << "the whole record is read";  // the next record stays in step
  }
}

TEST(ObjectRecords, ADamagedReadIsForgottenByTheNextGoodOne) {
  auto hero = CreateObjectByClassID(2);
  // Drops the four class number bytes, since ReadState is called directly here.
  auto afterClassNumber = [](const std::vector<uint8_t>& record) {
    return BigEndianStream(CreateMemoryStream(std::vector<uint8_t>(record.begin() + 4, record.end())));
  };
  // Both reads use the same object, so a damage flag that was only ever set and not reset would
  // fail the second check.
  hero->ReadState(afterClassNumber(HeroRecordWithFloat(2, std::numeric_limits<float>::infinity())));
  EXPECT_TRUE(hero->RecordDamaged());
  hero->ReadState(afterClassNumber(HeroRecordWithFloat(2, 1.5f)));
  EXPECT_FALSE(hero->RecordDamaged());
}

}  // namespace
