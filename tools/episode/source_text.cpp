/*
 * Reads a sectioned text file into memory and holds the string helpers its users share. Load drops
 * comments and blank lines and puts the other lines, with their numbers, under the latest section
 * header. Find hands out a section, ReadKeys walks one as key and value pairs, and Where turns a
 * kept number into an error position. Pointers from Find lead into Sections, so they end with the
 * next Load.
 */
#include "tools/episode/source_text.h"

#include <fstream>
#include <sstream>

namespace episode {

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(" \t");
  if (a == std::string::npos) return "";
  size_t b = s.find_last_not_of(" \t");
  return s.substr(a, b - a + 1);
}

std::string Lower(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

bool SplitKeyValue(const std::string& line, std::string& key, std::string& value) {
  size_t eq = line.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(line.substr(0, eq));
  value = line.substr(eq + 1);
  // A remark needs a blank before its ';': "a;b" stays whole, while "a ;b" becomes "a".
  size_t remark = value.find(" ;");
  if (remark != std::string::npos) value = value.substr(0, remark);
  value = Trim(value);
  return true;
}

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

bool SourceText::Load(const std::string& path, std::string& error) {
  Path = path;
  Sections.clear();
  Leading.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ": cannot be read";
    return false;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // Binary mode can leave the '\r' of Windows line ends in place, and in a grid it would count
    // as one more cell.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    std::string t = Trim(text);
    if (Sections.empty() && !t.empty() && t[0] == ';') Leading.push_back(text);
    if (t.empty() || t[0] == ';') continue;
    // Both brackets are required, so a grid row may begin with '[' as long as it does not end in
    // ']'.
    if (t[0] == '[' && t.back() == ']') {
      Sections.push_back({Lower(Trim(t.substr(1, t.size() - 2))), {}});
      continue;
    }
    if (Sections.empty()) {
      error = path + ":" + std::to_string(number) + ": text before the first section";
      return false;
    }
    // The untrimmed text is stored because leading blanks count as columns in a grid.
    Sections.back().Lines.push_back({number, text});
  }
  return true;
}

const SourceSection* SourceText::Find(const std::string& name) const {
  for (const auto& s : Sections)
    if (s.Name == name) return &s;
  return nullptr;
}

std::string SourceText::Where(const SourceLine& line, const std::string& message) const {
  return Path + ":" + std::to_string(line.Number) + ": " + message;
}

bool SourceText::ReadKeys(const SourceSection& sec,
                          const std::function<std::string(const std::string&, const std::string&)>& use,
                          std::string& error) const {
  for (const auto& line : sec.Lines) {
    std::string key, value;
    std::string wrong = SplitKeyValue(line.Text, key, value) ? use(Lower(key), value) : "expected key = value";
    if (!wrong.empty()) {
      error = Where(line, wrong);
      return false;
    }
  }
  return true;
}

}  // namespace episode
