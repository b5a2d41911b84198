/*
 * Loads the map items of the game INI into one slot per possible number and answers queries by
 * that number. Slots without a section stay null, and Find maps them and any number out of range
 * to null, which the getters turn into 0 or false.
 */
#include "world/map_item_dictionary.h"

#include "engine/ini.h"

int32_t TMapItemDictionary::LoadDictionary() {
  TIniParser ini;
  ini.LoadIniFile("Data/game.ini");
  LoadDictionary(ini);
  return 0;
}

void TMapItemDictionary::LoadDictionary(const TIniParser& ini) {
  MaxItem = ini.GetInt("map items", "max item", 0);
  Items.clear();
  // A "max item" of 50 gives 51 slots, so that the number is the index; a negative one gives none.
  Items.resize(MaxItem >= 0 ? static_cast<std::size_t>(MaxItem) + 1 : 0);
  for (std::size_t i = 0; i < Items.size(); ++i) {
    const std::string section = "map item " + std::to_string(i);
    // Without this check the defaults below would make an item of every number.
    if (!ini.SectionExists(section)) continue;
    auto item = std::make_unique<TMapItem>();
    const int32_t number = static_cast<int32_t>(i);
    item->Number = number;
    item->ImageIndex = ini.GetInt(section, "image index", number);
    item->ACID = ini.GetInt(section, "acid", 0);
    item->Skill = static_cast<uint8_t>(ini.GetInt(section, "skill", 255));
    item->RawData = ini.GetInt(section, "data", number);
    item->Direction = ini.GetInt(section, "direction", 0);
    Items[i] = std::move(item);
  }
}

const TMapItem* TMapItemDictionary::Find(int32_t id) const {
  // Slot 0 may be filled, but number 0 is refused here.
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
  // Skill 3 needs both bits 1 and 2 in the mask, and skill 0 passes for any existing item.
  return item && (skill & item->Skill) == skill;
}
