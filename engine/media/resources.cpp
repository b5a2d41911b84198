/*
 * Looks a name up in one of two lists and, on a miss, loads the object, stores it under its key
 * and hands out a shared pointer. Sounds have one list; pictures, strips and white strips share
 * the other, the white ones under a prefixed key. The lists and the callers own the objects
 * together, so emptying the lists does not pull a picture from under its user.
 */
#include "engine/media/resources.h"

#include "engine/startup/log.h"
#include "platform/image.h"
#include "platform/pixmap.h"

std::unique_ptr<TRessourceManager> TRessourceManager::Create() {
  std::unique_ptr<TRessourceManager> r(new TRessourceManager);
  // This creates the two lists; every lookup dereferences them, so it must run before the first
  // request.
  r->UnloadAll();
  return r;
}

void TRessourceManager::UnloadAll() {
  SoundList = TKeyValueList<TSoundPtr>::Create();
  ImageList = TKeyValueList<std::shared_ptr<TImage>>::Create();
}

TSoundPtr TRessourceManager::LoadSoundEx(const std::string& name, int flags) {
  TSoundPtr s = LoadSound(LoadSoundChecked(name + ".wav", 0, 0), flags);
  // For "door" this tries door.ogg only after door.wav gave null.
  if (!s) s = LoadSound(LoadSoundChecked(name + ".ogg", 0, 0), flags);
  return s;
}

TSoundPtr TRessourceManager::GetSound(const std::string& name, int flags) {
  if (const TSoundPtr* cached = SoundList->GetItem(name); cached && *cached) return *cached;
  TSoundPtr s = LoadSoundEx(name, flags);
  if (s) SoundList->AddItem(name, std::make_unique<TSoundPtr>(s));
  return s;
}

std::shared_ptr<TImage> TRessourceManager::Cached(const std::string& key) const {
  // The list returns a pointer to its stored shared pointer, or null for an unknown key; null
  // tells the caller to load.
  const std::shared_ptr<TImage>* item = ImageList->GetItem(key);
  return item ? *item : nullptr;
}

std::shared_ptr<TImage> TRessourceManager::Keep(const std::string& key, std::shared_ptr<TImage> image) {
  // The list gets its own copy of the shared pointer, which keeps the image alive after the caller
  // drops it.
  ImageList->AddItem(key, std::make_unique<std::shared_ptr<TImage>>(image));
  return image;
}

std::shared_ptr<TImage> TRessourceManager::GetImage(const std::string& name) {
  if (std::shared_ptr<TImage> p = Cached(name)) return p;
  return Keep(name, LoadImageChecked(name, 0, 1, 1));
}

std::shared_ptr<TImage> TRessourceManager::GetAnimImage(const std::string& name, int cellWidth,
                                                        int cellHeight, int firstCell, int cellCount) {
  // GetImage uses the same bare name as key, so a name it loaded first comes back here as that
  // uncut picture.
  if (std::shared_ptr<TImage> p = Cached(name)) return p;
  return Keep(name, LoadAnimImageChecked(name, cellWidth, cellHeight, firstCell, cellCount, -1, 1, 1));
}

std::shared_ptr<TImage> TRessourceManager::GetWhiteAnimImage(const std::string& name, int cellWidth,
                                                             int cellHeight, int firstCell, int cellCount) {
  const std::string key = "*W*" + name;
  if (std::shared_ptr<TImage> p = Cached(key)) return p;
  // A copy of its own: the normal strip stays as it is.
  std::shared_ptr<TImage> strip =
      LoadAnimImageChecked(name, cellWidth, cellHeight, firstCell, cellCount, -1, 1, 1);
  for (int f = 0; f < cellCount; ++f) {
    std::shared_ptr<TPixmap> px = LockImage(strip, f);
    // A frame that gives no pixels is skipped and the others are still whitened.
    if (!px) continue;
    // Pixels take four bytes each: bytes 0 to 2 become 255, while byte 3, 7, 11 and so on keep the
    // transparency.
    for (std::size_t i = 0; i < px->Pixels.size(); ++i)
      if (i % 4 != 3) px->Pixels[i] = 255;
    UnlockImage(strip, f);
  }
  return Keep(key, strip);
}
