#pragma once
// Levels: size, properties, four layers of ints and the actor records, with
// the level file (".map", versions 1-4 read, 4 written) and the level block
// that save games embed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream.h"

// One layer, indexed [x][y]: MapWidth columns of MapHeight cells.
using TLayer = std::vector<std::vector<int32_t>>;

// Layer-mask bits of the level block.
enum : uint8_t {
  LAYER_BACKGROUND = 1,
  LAYER_MAIN = 2,
  LAYER_FOREGROUND = 4,
  LAYER_INFO = 8,
  LAYER_ALL = 15,
};

// Levels are at most this many cells wide and high (the info layer holds
// cell coordinates in 12 bits).
constexpr int32_t MAX_LEVEL_SIZE = 4096;
constexpr int32_t LEVEL_FILE_VERSION = 4;

// An actor placed in a level: its cell and its info value (a map-item number).
struct TActor2 {
  int32_t PosX = 0;
  int32_t PosY = 0;
  int32_t ID = 0;
};

// Why a ".map" file could not be read.
enum class TLevelRead { Ok, CannotOpen, BadVersion, Unreadable };

class TLevel {
 public:
  TLevel() = default;
  virtual ~TLevel() = default;
  static std::unique_ptr<TLevel> Create() { return std::make_unique<TLevel>(); }

  // The level block, layers of the mask bits only. Nothing for a null stream.
  int32_t WriteLevel(const TStreamPtr& stream, uint8_t mask) const;
  // The level block in the layout of StructVersion. Nothing for a null
  // stream. Returns 0; -1 when the block is damaged (a size outside
  // 1..MAX_LEVEL_SIZE, a bad string length, a name leading out of "Data/",
  // fewer bytes left than the layers of its mask take): the level is then
  // empty (0 x 0).
  int32_t ReadLevel(const TStreamPtr& stream);
  // Reads a level file; a file that cannot be opened ends the program through
  // the logging file loader, an unknown version or damaged content logs
  // "Falsche Level Version", shows "CRITICAL ERROR: ..." and ends it. With
  // convert, the actors of the info layer become ActorList records in row
  // order. Returns 0.
  int32_t LoadLevel(const std::string& path, bool convert);
  int32_t LoadLevel(const TStreamPtr& source, bool convert);
  // Writes a version-4 level file, replacing the old one whole; silently
  // nothing (the old file kept) when it cannot be written.
  int32_t SaveLevel(const std::string& path, uint8_t mask) const;

  // The level file from an open stream without ending the program.
  TLevelRead ReadLevelFile(const TStreamPtr& stream, bool convert);
  void WriteLevelFile(const TStreamPtr& stream, uint8_t mask) const;
  // MapWidth x MapHeight and four layers of zeros.
  void SetSize(int32_t width, int32_t height);
  // True when (x, y) is a cell of the level.
  bool InLevel(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < MapWidth && y < MapHeight; }

  int32_t MapWidth = 0;
  int32_t MapHeight = 0;
  int32_t ZoltX = 0;
  int32_t ZoltY = 0;
  int32_t StructVersion = 0;
  TLayer BackgroundMap;
  TLayer LevelMap;      // the main layer: collides and carries tile types
  TLayer LevelOverMap;  // foreground tiles over the objects
  TLayer InfoLayer;     // actors and markers (info.h)
  std::string Tileset;     // "Data/Tileset/" + Tileset + ".til"
  std::string Music;       // under "Data/Music/"
  std::string Background;  // "Data/Graphics/Backgrounds/" + Background + ".png"
  std::string Title;
  uint8_t ScrollX = 0;  // 0 fixed, 1 with the camera, 2 at half speed
  uint8_t ScrollY = 0;
  std::vector<TActor2> ActorList;
};
