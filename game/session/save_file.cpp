/*
 * Reads a save strictly in file order: title, level path, map, camera, game state and objects,
 * then an optional world map with its own camera and objects. The helpers each fill part of a
 * TSavedLevel and return false at the first bad field, which ReadSaveFile turns into a reason. The
 * game state is filled before the objects are checked, so after a false result the caller must use
 * neither save nor state.
 */
#include "game/session/save_file.h"

#include "engine/startup/config.h"
#include "game/session/stored_path.h"
#include "platform/filesystem.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/object_factory.h"
#include "world/objects/player.h"
#include "world/objects/trunc_to_int.h"
#include "world/state/game_state.h"

namespace {

// A level block that fits the file, whose tile set and background exist.
bool ReadSavedMap(const TRecordReaderPtr& r, TSavedLevel& level) {
  // Has to precede ReadLevel, which moves the position; this check puts it back.
  if (!LevelBlockFits(*r)) return false;
  auto map = std::shared_ptr<TLevelMap>(TLevelMap::Create());
  map->StructVersion = 4;
  if (map->ReadLevel(r) != 0 || r->CutShort()) return false;
  // Type 1 is a plain file, so a folder of that name is refused too. An empty background name is
  // allowed.
  if (GetFileType("Data/Tileset/" + map->Tileset + ".til") != 1) return false;
  if (!map->Background.empty() && GetFileType("Data/Graphics/Backgrounds/" + map->Background + ".png") != 1)
    return false;
  level.Map = map;
  return true;
}

// The camera glides ScrollStep pixels a frame, one at a time; its position
// and sizes are added to object positions every frame.
bool ReadSavedCamera(const TRecordReaderPtr& r, TSavedLevel& level) {
  // Checked up front because a short read yields zeros, which could pass the range checks below.
  if (r->Left() < TCamera::kRecordBytes) return false;
  auto cam = std::make_shared<TCamera>();
  cam->ReadState(r);
  if (cam->ScrollStep < 0 || cam->ScrollStep > MAX_LEVEL_SIZE * GlobalConsts.TILE_WIDTH) return false;
  for (int32_t v : {cam->X, cam->Y, cam->ScreenWidth, cam->ScreenHeight, cam->LevelWidth, cam->LevelHeight,
                    cam->newX2, cam->newY2})
    if (PastFarthestPixel(v)) return false;
  level.Cam = cam;
  return true;
}

// Every record must make its object; a save without a player cannot be played.
bool ReadSavedObjects(const TRecordReaderPtr& r, TSavedLevel& level) {
  if (r->Left() < 4) return false;
  const int32_t count = r->ReadInt();
  // With 40 bytes left, a count above 10 is refused before the loop starts.
  if (count < 0 || count > r->Left() / 4) return false;  // each record holds its class number at least
  for (int32_t i = 0; i < count; ++i) {
    std::shared_ptr<TLevelObject> o = ReadObject(r);
    // An object may still be made from the zeros of a short read, hence the second test.
    if (!o || r->CutShort()) return false;
    if (auto player = std::dynamic_pointer_cast<TPlayer>(o)) level.Player = player;
    level.Objects.push_back(o);
  }
  return level.Player != nullptr;
}

}  // namespace

std::string SaveSlotPath(int32_t slot) { return "Saves/SaveGame" + std::to_string(slot) + ".sav"; }

bool ReadSaveFile(const TRecordReaderPtr& r, TSaveFile& save, TGameState& state, std::string& why) {
  auto fail = [&why](const char* text) {
    why = text;
    return false;
  };
  if (!ReadRecordText(*r, save.Title)) return fail("damaged title");
  if (!ReadRecordText(*r, save.Level)) return fail("damaged level path");
  // Only a test: save.Level keeps the stored form, not the path that was found.
  if (AcceptedLevelPath(save.Level).empty()) return fail("the level path names no level file");
  if (!ReadSavedMap(r, save.Current) || !ReadSavedCamera(r, save.Current)) return fail("damaged level");
  if (r->Left() < TGameState::kRecordBytes) return fail("damaged game state");
  state.ReadState(r);
  if (!ReadSavedObjects(r, save.Current)) return fail("damaged objects, or no player");
  // No field announces the world part; any byte left over counts as its start.
  save.HasWorld = r->Left() > 0;
  if (!save.HasWorld) return true;
  // The order of the calls is the order in the file, and the first failure stops the rest. The
  // world part needs a player as well, but carries no game state.
  if (!ReadSavedMap(r, save.World) || !ReadSavedCamera(r, save.World) || !ReadSavedObjects(r, save.World))
    return fail("damaged world map");
  if (r->Left() > 0) return fail("bytes after the world map");
  return true;
}
