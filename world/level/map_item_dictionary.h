#pragma once
// The map items of "Data/game.ini": for each item number stored in a level's
// info layer, the class number of the object to create, the skills it is
// placed in, its facing, and the editor's picture frame and brush value.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TIniParser;

struct TMapItem {
  int32_t Number = 0;
  int32_t ImageIndex = 0;  // frame of the editor's item strip
  int32_t ACID = 0;        // class number; 0 = none
  uint8_t Skill = 0;       // skill codes 1, 2, 4 in which the item is placed
  int32_t RawData = 0;     // the editor's brush value
  int32_t Direction = 0;   // 0 left, 1 right; ammunition: only for a player short of it
};

class TMapItemDictionary {
 public:
  static std::unique_ptr<TMapItemDictionary> Create() { return std::make_unique<TMapItemDictionary>(); }

  // Reads the map-item sections of "Data/game.ini". Returns 0.
  int32_t LoadDictionary();
  // The same from a parser that holds the file.
  void LoadDictionary(const TIniParser& ini);

  // 1 <= id <= MaxItem and a section for it; item 0 never exists.
  bool ItemExists(int32_t id) const;
  // The fields of an item, 0 when it does not exist.
  int32_t GetImageIndex(int32_t id) const;
  int32_t GetACID(int32_t id) const;
  uint8_t GetSkill(int32_t id) const;
  int32_t GetRawData(int32_t id) const;
  int32_t GetDirection(int32_t id) const;
  // Every bit of skill is in the item's mask; false when it does not exist.
  bool ItemAcceptsSkill(int32_t id, uint8_t skill) const;

  // Slots up to the highest item that has a section; null = no section.
  std::vector<std::unique_ptr<TMapItem>> Items;
  int32_t MaxItem = 0;  // at most 0xFFFFFF, the largest number a cell holds

 private:
  const TMapItem* Find(int32_t id) const;
  template <typename T>
  T Field(int32_t id, T TMapItem::*field) const {
    const TMapItem* item = Find(id);
    return item ? item->*field : T{};
  }
};
