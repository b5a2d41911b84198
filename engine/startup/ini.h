#pragma once
// INI files and the two ordered lookup lists they are kept in. Lists find
// exact, case-sensitive names (the first entry of a name) through an index,
// so a file of thousands of sections is not scanned per lookup; adding a name
// that is there replaces its entry in place. The parser upper-cases section and key
// names, which makes INI names case-insensitive.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

template <typename T>
struct TListEntry {
  std::string Name;
  std::unique_ptr<T> Data;  // may be null
};

// Name to owned object.
template <typename T>
class TKeyValueList {
 public:
  static std::unique_ptr<TKeyValueList> Create() { return std::make_unique<TKeyValueList>(); }

  // The object of the first entry with that name, else null.
  T* GetItem(const std::string& name) const {
    const std::size_t at = Find(name);
    return at < List.size() ? List[at].Data.get() : nullptr;
  }
  void AddItem(const std::string& name, std::unique_ptr<T> obj) {
    const std::size_t at = Find(name);
    if (at < List.size()) {
      List[at].Data = std::move(obj);
    } else {
      List.push_back(TListEntry<T>{name, std::move(obj)});
      Index.emplace(name, List.size() - 1);
    }
  }
  bool KeyExists(const std::string& name) const { return Find(name) < List.size(); }

  std::vector<TListEntry<T>> List;

 private:
  // The position of the first entry of that name, List.size() when none.
  std::size_t Find(const std::string& name) const {
    // List is open to callers: an index that no longer matches it is rebuilt.
    if (Index.size() != List.size()) {
      Index.clear();
      for (std::size_t i = 0; i < List.size(); ++i) Index.emplace(List[i].Name, i);
    }
    auto it = Index.find(name);
    if (it == Index.end()) return List.size();
    return it->second < List.size() && List[it->second].Name == name ? it->second : List.size();
  }
  mutable std::unordered_map<std::string, std::size_t> Index;
};

struct TStringTableEntry {
  std::string Key;
  std::string Value;
};

// Key to text; one table holds the keys of one INI section.
class TStringTable {
 public:
  static std::unique_ptr<TStringTable> Create() { return std::make_unique<TStringTable>(); }

  // A stored empty value is returned as such, not as the default.
  std::string GetValue(const std::string& key, const std::string& def) const;
  void AddItem(std::string key, std::string value);
  bool KeyExists(const std::string& key) const;

  std::vector<TStringTableEntry> List;

 private:
  // As in TKeyValueList: the first entry of the key, List.size() when none.
  std::size_t Find(const std::string& key) const;
  mutable std::unordered_map<std::string, std::size_t> Index;
};

// Section name to the section's keys. A section exists once a key is stored.
class TIniTable : public TKeyValueList<TStringTable> {
 public:
  static std::unique_ptr<TIniTable> CreateTable() { return std::make_unique<TIniTable>(); }

  std::string GetIniValue(const std::string& section, const std::string& key,
                          const std::string& def) const;
  void SetIniValue(const std::string& section, std::string key, std::string value);
};

class TIniParser {
 public:
  // Forgets all content.
  void Init();
  // Replaces the content by the file's. False when it cannot be opened; the
  // parser is then empty.
  bool LoadIniFile(const std::string& url);
  // Writes sections and keys in the order they were first stored, keys padded
  // to the longest of their section, CR LF line ends. The old file is
  // replaced whole or kept (ReplaceWholeFile); false when it was kept.
  bool SaveIniFile(const std::string& url) const;

  bool SectionExists(const std::string& section) const;
  std::string GetString(const std::string& section, const std::string& key, const std::string& def) const;
  void SetString(const std::string& section, const std::string& key, const std::string& value);
  // The empty text (missing or empty value) gives the default; any other
  // text goes through the integer syntax, so "abc" gives 0.
  int32_t GetInt(const std::string& section, const std::string& key, int32_t def) const;
  void SetInt(const std::string& section, const std::string& key, int32_t value);
  // The same 32-bit conversion, sign-extended.
  int64_t GetLong(const std::string& section, const std::string& key, int64_t def) const;
  void SetLong(const std::string& section, const std::string& key, int64_t value);
  float GetFloat(const std::string& section, const std::string& key, float def) const;
  void SetFloat(const std::string& section, const std::string& key, float value);
  double GetDouble(const std::string& section, const std::string& key, double def) const;
  void SetDouble(const std::string& section, const std::string& key, double value);

  // The text a loaded file yields, without touching the disk.
  void LoadIniText(const std::string& text);
  // The bytes SaveIniFile writes.
  std::string SaveIniText() const;

  TIniTable IniTable;
};
