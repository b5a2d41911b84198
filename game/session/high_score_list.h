#pragma once
// The eight best scores with the names the players typed, kept in
// "scores.dat" beside the executable (big-endian rows and a checksum of the
// scores). Loaded once when the game session is created, written at quit.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

inline constexpr const char* kHighScoreFile = "scores.dat";

class THighScoreEntry {
 public:
  std::string Name;
  int32_t Score = 0;
  int32_t Info = 0;  // stored with the row; the game always inserts 0
};

class THighScoreList {
 public:
  static constexpr int32_t MaxEntries = 8;

  static std::unique_ptr<THighScoreList> Create() { return std::make_unique<THighScoreList>(); }

  // Strictly greater than the last row's score.
  bool IsHighScore(int32_t score) const;
  // The new row goes below every row of the same or a higher score; the last
  // row drops out. Returns the new row's index, or -1 (nothing changed) for a
  // score that does not qualify.
  int32_t Insert(const std::string& name, int32_t score, int32_t info);
  // Nothing for an index outside 0..7.
  void SetName(const std::string& name, int32_t index);
  void LoadDefaults();
  // A missing, damaged or short file gives the defaults; nothing is read out
  // of bounds.
  void LoadFromFile(const std::string& path = kHighScoreFile);
  // Replaces the old file whole or keeps it (ReplaceFileWith); one log line
  // when it cannot be written.
  void SaveToFile(const std::string& path = kHighScoreFile) const;

  // The file's layout on any stream (big-endian view taken here). ReadFrom
  // returns false, leaving the table alone, when the bytes do not hold a
  // table with a matching checksum.
  bool ReadFrom(const TStreamPtr& stream);
  void WriteTo(const TStreamPtr& stream) const;

  // Index 0 the best row; eight entries once loaded. Reordering builds a new
  // array, so a row keeps its identity when it moves.
  std::vector<std::shared_ptr<THighScoreEntry>> Entries;
};
