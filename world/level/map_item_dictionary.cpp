/*
 * Turns the map-item sections of the game INI into a table indexed by item number. Loading walks
 * the sections that exist, keeps those whose name holds a usable number and builds one record for
 * each. The getters all go through Find, so an unknown number ends as null, 0 or false. The table
 * is empty until a load, and a second load replaces it.
 */
#include "world/level/map_item_dictionary.h"

#include <algorithm>

#include "engine/startup/ini.h"

int32_t TMapItemDictionary::LoadDictionary() {
  TIniParser ini;
  ini.LoadIniFile("Data/game.ini");
  LoadDictionary(ini);
  return 0;
}

namespace {

// Item numbers are stored in 24 bits of a cell's info.
constexpr int32_t kLargestItem = 0xFFFFFF;

// The n of a section named "MAP ITEM n" (the parser upper-cases names), as
// the decimal form the lookup by number would build; -1 for other names.
int32_t ItemNumberOf(const std::string& section) {
  static const std::string prefix = "MAP ITEM ";
  if (section.compare(0, prefix.size(), prefix) != 0) return -1;
  const std::string digits = section.substr(prefix.size());
  // Eight digits at most keep n within 32 bits. A leading zero is refused because "MAP ITEM 07"
  // would be looked up as "map item 7", another section.
  if (digits.empty() || digits.size() > 8 || (digits.size() > 1 && digits[0] == '0')) return -1;
  int32_t n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

}  // namespace

void TMapItemDictionary::LoadDictionary(const TIniParser& ini) {
  MaxItem = std::min(ini.GetInt("map items", "max item", 0), kLargestItem);
  Items.clear();
  // Only the sections there are: a large "max item" costs nothing by itself.
  for (const auto& entry : ini.IniTable.List) {
    const int32_t number = ItemNumberOf(entry.Name);
    if (number < 0 || number > MaxItem || !entry.Data) continue;
    const std::string section = "map item " + std::to_string(number);
    auto item = std::make_unique<TMapItem>();
    item->Number = number;
    item->ImageIndex = ini.GetInt(section, "image index", number);
    item->ACID = ini.GetInt(section, "acid", 0);
    item->Skill = static_cast<uint8_t>(ini.GetInt(section, "skill", 255));
    item->RawData = ini.GetInt(section, "data", number);
    item->Direction = ini.GetInt(section, "direction", 0);
    const std::size_t slot = static_cast<std::size_t>(number);
    // With sections 3 and 40 the vector ends at 41 slots, the gaps null, even when MaxItem is
    // 1000.
    if (slot >= Items.size()) Items.resize(slot + 1);
    Items[slot] = std::move(item);
  }
}

const TMapItem* TMapItemDictionary::Find(int32_t id) const {
  // MaxItem can lie beyond the last slot, so both upper bounds are needed.
  if (id < 1 || id > MaxItem || id >= static_cast<int32_t>(Items.size())) return nullptr;
  return Items[static_cast<std::size_t>(id)].get();
}

bool TMapItemDictionary::ItemExists(int32_t id) const { return Find(id) != nullptr; }

int32_t TMapItemDictionary::GetImageIndex(int32_t id) const { return Field(id, &TMapItem::ImageIndex); }
int32_t TMapItemDictionary::GetACID(int32_t id) const { return Field(id, &TMapItem::ACID); }
uint8_t TMapItemDictionary::GetSkill(int32_t id) const { return Field(id, &TMapItem::Skill); }
int32_t TMapItemDictionary::GetRawData(int32_t id) const { return Field(id, &TMapItem::RawData); }
int32_t TMapItemDictionary::GetDirection(int32_t id) const { return Field(id, &TMapItem::Direction); }

bool TMapItemDictionary::ItemAcceptsSkill(int32_t id, uint8_t skill) const {
  const TMapItem* item = Find(id);
  // Mask 6 accepts skill 2 (2 & 6 = 2) but not skill 1 (1 & 6 = 0).
  return item && (skill & item->Skill) == skill;
}
