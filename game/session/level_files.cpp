/*
 * Looks up the file, title and message of a level in three separate lists, so an entry missing
 * from one leaves only that text empty.
 */
#include "game/session/level_files.h"

#include "engine/startup/config.h"
#include "engine/text/language.h"

namespace {

// The lists may be shorter than LVL_MAXLVL promises.
std::string Entry(const std::vector<std::string>& list, int32_t i) {
  return i >= 0 && i < static_cast<int32_t>(list.size()) ? list[i] : "";
}

}  // namespace

TLevelName LevelNameOf(int32_t index, const TLanguage& lang) {
  const TGlobalConsts& g = GlobalConsts;
  if (index == -1) return {g.LVL_WORLDMAP, lang.WorldmapTitle, lang.WorldmapMessage};
  if (index >= 0 && index <= g.LVL_MAXLVL)
    return {Entry(g.LVL_FILES, index), Entry(lang.LevelTitles, index), Entry(lang.LevelMessages, index)};
  return {"Level" + std::to_string(index), "", ""};
}
