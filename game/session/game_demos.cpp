// Demo recording and playback, the death dialog and the high-score screen.
#include "game/session/game.h"
#include "game/session/stored_path.h"
#include "platform/filesystem.h"
#include "world/game_state.h"

int32_t TGame::StartDemoRecording() {
  const std::string path = StoredPathForm(CurrentLevel, AppDir());
  DemoStream = BigEndianStream(WriteFile("demo.dmo"));
  if (!DemoStream) return 0;
  DemoStream->WriteInt(static_cast<int32_t>(path.size()));
  DemoStream->WriteString(path);
  Gamestate->WriteState(DemoStream);
  return 0;
}

bool TGame::PlayDemo(const std::string&) { return false; }

bool TGame::AskRestart() { return true; }

bool TGame::ShowHighScores(bool) { return false; }
