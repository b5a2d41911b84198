/*
 * Turns INI text into an ordered list of sections, each an ordered list of keys, and back into
 * text. Loading, GetString and SetString upper-case section and key names before they reach the
 * tables, which compare exactly, so names handed straight to IniTable must already be upper case.
 * The typed getters and setters are conversions around GetString and SetString; the tables hold
 * text only. The lists carry the data and fix the output order, while the hash index is a cache
 * that a lookup rebuilds when needed.
 */
#include "engine/startup/ini.h"

#include <algorithm>
#include <utility>

#include "engine/startup/number_text.h"
#include "engine/startup/whole_file.h"
#include "platform/text.h"

// List is public, so differing sizes serve as the sign that it was changed from outside. emplace
// keeps the position already stored for a key, so the first of several duplicates wins. The final
// comparison keeps a stale position from being returned: the slot must still hold the key asked
// for.
std::size_t TStringTable::Find(const std::string& key) const {
  if (Index.size() != List.size()) {
    Index.clear();
    for (std::size_t i = 0; i < List.size(); ++i) Index.emplace(List[i].Key, i);
  }
  auto it = Index.find(key);
  if (it == Index.end()) return List.size();
  return it->second < List.size() && List[it->second].Key == key ? it->second : List.size();
}

std::string TStringTable::GetValue(const std::string& key, const std::string& def) const {
  const std::size_t at = Find(key);
  return at < List.size() ? List[at].Value : def;
}

void TStringTable::AddItem(std::string key, std::string value) {
  const std::size_t at = Find(key);
  if (at < List.size()) {
    List[at].Value = std::move(value);
    return;
  }
  // The key is copied into the index before the next line moves it away. Find has just synced the
  // index, and List.size() is the position the new entry is about to take.
  Index.emplace(key, List.size());
  List.push_back(TStringTableEntry{std::move(key), std::move(value)});
}

bool TStringTable::KeyExists(const std::string& key) const { return Find(key) < List.size(); }

std::string TIniTable::GetIniValue(const std::string& section, const std::string& key,
                                   const std::string& def) const {
  const TStringTable* table = GetItem(section);
  return table ? table->GetValue(key, def) : def;
}

void TIniTable::SetIniValue(const std::string& section, std::string key, std::string value) {
  TStringTable* table = GetItem(section);
  if (!table) {
    // Also reached for a section stored with null Data, whose entry is then filled in place. The
    // table is fetched again because its ownership moved into the list.
    AddItem(section, TStringTable::Create());
    table = GetItem(section);
  }
  table->AddItem(std::move(key), std::move(value));
}

// The index is not cleared here; leftover entries no longer match the empty list's size, so the
// next Find drops them.
void TIniParser::Init() { IniTable.List.clear(); }

void TIniParser::LoadIniText(const std::string& text) {
  Init();
  std::string section;  // upper case, as it is stored
  const std::string_view all(text);
  std::size_t pos = 0;
  while (pos < all.size()) {
    std::size_t end = all.find('\n', pos);
    // A last line without a line feed runs to the end of the text; pos then passes all.size() and
    // the loop ends.
    if (end == std::string_view::npos) end = all.size();
    const std::string_view line = TrimView(all.substr(pos, end - pos));
    pos = end + 1;
    if (line.empty()) continue;
    if (line[0] == '[') {
      // The last character is dropped whatever it is: "[game" names "gam".
      section = UpperString(std::string(TrimView(line.substr(1, line.size() >= 2 ? line.size() - 2 : 0))));
      continue;
    }
    // Keys ahead of the first header have no section and are dropped, as are those after "[]",
    // whose name is empty.
    if (line[0] == ';' || section.empty()) continue;
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    // Only the first '=' splits, so "path = a=b" stores "a=b" under PATH. A repeated key keeps its
    // place and takes the later value.
    IniTable.SetIniValue(section, UpperString(std::string(TrimView(line.substr(0, eq)))),
                         std::string(TrimView(line.substr(eq + 1))));
  }
}

std::string TIniParser::SaveIniText() const {
  std::string out;
  for (const auto& section : IniTable.List) {
    out += "[" + section.Name + "]\r\n";
    if (!section.Data) continue;
    std::size_t width = 0;
    // With the keys A and LONG the width is 4, so A gets three padding spaces before " = ".
    for (const TStringTableEntry& entry : section.Data->List) width = std::max(width, entry.Key.size());
    for (const TStringTableEntry& entry : section.Data->List)
      out += entry.Key + std::string(width - entry.Key.size(), ' ') + " = " + entry.Value + "\r\n";
    out += "\r\n";
  }
  return out;
}

bool TIniParser::LoadIniFile(const std::string& url) {
  std::string text;
  bool read = ReadWholeFile(url, text);
  // A failed read still parses the empty text, which clears whatever an earlier load left.
  LoadIniText(read ? text : std::string());
  return read;
}

bool TIniParser::SaveIniFile(const std::string& url) const { return ReplaceWholeFile(url, SaveIniText()); }

bool TIniParser::SectionExists(const std::string& section) const { return IniTable.KeyExists(UpperString(section)); }

std::string TIniParser::GetString(const std::string& section, const std::string& key, const std::string& def) const {
  return IniTable.GetIniValue(UpperString(section), UpperString(key), def);
}

void TIniParser::SetString(const std::string& section, const std::string& key, const std::string& value) {
  IniTable.SetIniValue(UpperString(section), UpperString(key), value);
}

int32_t TIniParser::GetInt(const std::string& section, const std::string& key, int32_t def) const {
  std::string text = GetString(section, key, "");
  return text.empty() ? def : ParseIntText(text);
}

void TIniParser::SetInt(const std::string& section, const std::string& key, int32_t value) {
  SetString(section, key, std::to_string(value));
}

int64_t TIniParser::GetLong(const std::string& section, const std::string& key, int64_t def) const {
  std::string text = GetString(section, key, "");
  return text.empty() ? def : static_cast<int64_t>(ParseIntText(text));
}

void TIniParser::SetLong(const std::string& section, const std::string& key, int64_t value) {
  SetString(section, key, std::to_string(value));
}

float TIniParser::GetFloat(const std::string& section, const std::string& key, float def) const {
  std::string text = GetString(section, key, "");
  // Text that holds no number, such as "abc", gives 0 here, not def.
  return text.empty() ? def : ParseFloatText(text);
}

void TIniParser::SetFloat(const std::string& section, const std::string& key, float value) {
  SetString(section, key, FormatFloatText(value));
}

double TIniParser::GetDouble(const std::string& section, const std::string& key, double def) const {
  std::string text = GetString(section, key, "");
  return text.empty() ? def : ParseDoubleText(text);
}

void TIniParser::SetDouble(const std::string& section, const std::string& key, double value) {
  SetString(section, key, FormatDoubleText(value));
}
