#pragma once
// The episode's text sources: "[section]" lines followed by the section's
// lines. Lines that begin with ";" are comments; everything else is kept as
// written (grids of characters), without the line end.
#include <functional>
#include <string>
#include <vector>

namespace episode {

struct SourceLine {
  int Number = 0;  // 1-based line number in the file
  std::string Text;
};

struct SourceSection {
  std::string Name;  // lower case
  std::vector<SourceLine> Lines;  // empty lines dropped
};

struct SourceText {
  std::string Path;
  std::vector<std::string> Leading;  // the remarks before the first section, as written
  std::vector<SourceSection> Sections;

  // False with a message when the file cannot be read.
  bool Load(const std::string& path, std::string& error);
  const SourceSection* Find(const std::string& name) const;
  // "path:line: message".
  std::string Where(const SourceLine& line, const std::string& message) const;
  // Calls use(key in lower case, value) for every "key = value" line of the
  // section; use returns an empty text or what is wrong with the line. False
  // with the message of the first bad line.
  bool ReadKeys(const SourceSection& sec, const std::function<std::string(const std::string&, const std::string&)>& use,
                std::string& error) const;
};

std::string Trim(const std::string& s);
std::string Lower(const std::string& s);
// "key = value ; remark": the trimmed key and the value without the remark.
bool SplitKeyValue(const std::string& line, std::string& key, std::string& value);
// Whitespace-separated words.
std::vector<std::string> Words(const std::string& line);

}  // namespace episode
