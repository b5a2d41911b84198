#pragma once
// Pictures, animation strips, white silhouettes and sounds loaded once by file
// name and shared by everybody who asks for the same name.
#include <memory>
#include <string>

#include "engine/startup/ini.h"
#include "platform/sound.h"

class TImage;

class TRessourceManager {
 public:
  static std::unique_ptr<TRessourceManager> Create();

  // name without extension: ".wav", else ".ogg". Null when neither loads; a
  // failed name is tried again at the next request.
  TSoundPtr GetSound(const std::string& name, int flags = 0);
  // A picture that cannot be loaded ends the program (after the log line and
  // the message box), so these never return null.
  std::shared_ptr<TImage> GetImage(const std::string& name);
  // Cached by name alone: a later request with other cells gets the first cut.
  std::shared_ptr<TImage> GetAnimImage(const std::string& name, int cellWidth, int cellHeight,
                                       int firstCell, int cellCount);
  // The strip in plain white with its own transparency, cached as "*W*" + name.
  std::shared_ptr<TImage> GetWhiteAnimImage(const std::string& name, int cellWidth, int cellHeight,
                                            int firstCell, int cellCount);
  // Loads past the cache.
  static TSoundPtr LoadSoundEx(const std::string& name, int flags);
  // Forgets every entry; objects still held elsewhere stay valid.
  void UnloadAll();

  std::unique_ptr<TKeyValueList<TSoundPtr>> SoundList;
  std::unique_ptr<TKeyValueList<std::shared_ptr<TImage>>> ImageList;

 private:
  TRessourceManager() = default;
  std::shared_ptr<TImage> Cached(const std::string& key) const;
  std::shared_ptr<TImage> Keep(const std::string& key, std::shared_ptr<TImage> image);
};
