/*
 * Keeps a ranked score table and moves it to and from a checksummed stream. Insert, LoadDefaults
 * and ReadFrom build their rows in a separate vector and move it into Entries only when complete,
 * so a failed read leaves the old table standing. LoadFromFile turns such a failure into the
 * defaults, while SaveToFile has WriteTo fill a memory stream before the file on disk is touched.
 * ReadFrom and WriteTo must keep the same field order.
 */
#include "game/session/high_score_list.h"

#include "engine/startup/log.h"
#include "platform/replace_file.h"

namespace {

const char* const kDefaultNames[THighScoreList::MaxEntries] = {
    "Vantorix '91", "", "Mira Tolvane", "Oskar Brell", "Lena Vask", "Pim Ardell", "Ivo Stramm", "",
};

constexpr int32_t kDefaultScore = 10000;

}  // namespace

// The size test also guards the access to the last row, so a table that is not full accepts no
// score. With 10000 in the last row, 10000 fails and 10001 qualifies.
bool THighScoreList::IsHighScore(int32_t score) const {
  return Entries.size() == MaxEntries && score > Entries[MaxEntries - 1]->Score;
}

int32_t THighScoreList::Insert(const std::string& name, int32_t score, int32_t info) {
  if (!IsHighScore(score)) return -1;
  // The search needs no bound: IsHighScore has shown that the last row is lower, so it stops there
  // at the latest.
  int32_t rank = 0;
  while (Entries[rank]->Score >= score) ++rank;
  auto entry = std::make_shared<THighScoreEntry>();
  entry->Name = name;
  entry->Score = score;
  entry->Info = info;
  std::vector<std::shared_ptr<THighScoreEntry>> rows(MaxEntries);
  // For rank 2, rows 0 and 1 stay, the new row becomes 2, old rows 2 to 6 move to 3 to 7 and old
  // row 7 is dropped.
  for (int32_t i = 0; i < MaxEntries; ++i)
    rows[i] = i < rank ? Entries[i] : i == rank ? entry : Entries[i - 1];
  Entries = std::move(rows);
  return rank;
}

void THighScoreList::SetName(const std::string& name, int32_t index) {
  // The -1 that Insert gives for a score that did not qualify may be passed here and changes
  // nothing.
  if (index < 0 || index >= static_cast<int32_t>(Entries.size())) return;
  Entries[index]->Name = name;
}

void THighScoreList::LoadDefaults() {
  std::vector<std::shared_ptr<THighScoreEntry>> rows;
  for (const char* name : kDefaultNames) {
    auto entry = std::make_shared<THighScoreEntry>();
    entry->Name = name;
    entry->Score = kDefaultScore;
    rows.push_back(entry);
  }
  Entries = std::move(rows);
}

bool THighScoreList::ReadFrom(const TStreamPtr& stream) {
  TStreamPtr s = BigEndianStream(stream);
  if (!s) return false;
  // Every field must lie inside the file: a cut or foreign file is rejected
  // whole instead of being read as zeros.
  auto left = [&] { return s->Size() - s->Pos(); };
  std::vector<std::shared_ptr<THighScoreEntry>> rows;
  // Unsigned, so a large total wraps instead of overflowing; WriteTo sums the same way.
  uint32_t sum = 0;
  for (int32_t i = 0; i < MaxEntries; ++i) {
    if (left() < 4) return false;
    const int32_t length = s->ReadInt();
    // The 8 bytes are the score and info that follow the name: with 20 left, a name may take 12 at
    // most.
    if (length < 0 || length > left() - 8) return false;
    auto entry = std::make_shared<THighScoreEntry>();
    entry->Name = s->ReadString(length);
    entry->Score = s->ReadInt();
    entry->Info = s->ReadInt();
    sum += static_cast<uint32_t>(entry->Score);
    rows.push_back(entry);
  }
  if (left() < 4) return false;
  if (static_cast<uint32_t>(s->ReadInt()) != sum) return false;
  Entries = std::move(rows);
  return true;
}

void THighScoreList::WriteTo(const TStreamPtr& stream) const {
  TStreamPtr s = BigEndianStream(stream);
  if (!s) return;
  uint32_t sum = 0;
  for (const auto& entry : Entries) {
    s->WriteInt(static_cast<int32_t>(entry->Name.size()));
    s->WriteString(entry->Name);
    s->WriteInt(entry->Score);
    s->WriteInt(entry->Info);
    sum += static_cast<uint32_t>(entry->Score);
  }
  s->WriteInt(static_cast<int32_t>(sum));
}

void THighScoreList::LoadFromFile(const std::string& path) {
  TStreamPtr file = OpenFile(path);
  const bool ok = file && ReadFrom(file);
  if (file) file->Close();
  if (!ok) LoadDefaults();
}

void THighScoreList::SaveToFile(const std::string& path) const {
  auto bytes = CreateMemoryStream();
  WriteTo(bytes);
  if (!ReplaceFileWith(path, bytes->Data())) LogWriteLine("File \"" + path + "\" could not be written!");
}
