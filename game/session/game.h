#pragma once
// The game session: one running game and everything it plays on. It loads
// levels and the world map, carries the hero between them, runs the frame
// loop of play, draws the level with its HUD and status screen, and records
// and replays demos. The main menu creates it once and keeps it.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/sound.h"
#include "platform/stream.h"
#include "world/state/game_input.h"

class TCamera;
class TGameState;
class THighScoreList;
class TImage;
class TLevelObject;
class TLevelMap;
class TMapItemDictionary;
class TMessageList;
class TNoiseMaker;
class TObjectList;
class TPlayer;
class TRenderer;
class TRessourceManager;
class TSettings;

// Results of LevelLoop.
enum : int32_t {
  LOOP_HELP = 1,         // F1: help requested, the game stays loaded
  LOOP_GAMEOVER = 2,     // the hero died with no lives left
  LOOP_CAMPAIGN_DONE = 3,  // the last level was left
  LOOP_LEVEL_DONE = 4,   // a single level was left, a playback ended, or a
                         // level loaded during play had no player
  LOOP_MENU = 255,       // Esc in play (the game stays loaded), any key in a playback
};

// GameType values.
enum : uint8_t {
  GAMETYPE_PLAY = 0,
  GAMETYPE_DEMO = 1,
  GAMETYPE_HIGHSCORES = 2,
};

class TGame {
 public:
  TGame();
  ~TGame();
  TGame(const TGame&) = delete;
  TGame& operator=(const TGame&) = delete;

  // Loads the high scores, the map items, the session's pictures and sounds;
  // a picture that cannot be loaded ends the program. The four services stay
  // the caller's and must outlive the session.
  static std::unique_ptr<TGame> Create(TSettings* settings, TRenderer* renderer, TRessourceManager* resman,
                                       TNoiseMaker* noisemaker);

  // ---- set-up and level flow ----
  // A player and a level are loaded and this is normal play.
  bool IsInGame() const;
  // level: -1 the world map, 0 the first level; skill 1, 2 or 4. Records the
  // game as "demo.dmo" when it starts.
  bool NewGame(int32_t level, uint8_t skill);
  // -1 the world map, 0..LVL_MAXLVL the level list, other numbers "Level<n>".
  bool LoadLevelNumber(int32_t index, bool initState, bool demo, bool progress, uint8_t skill);
  // False (after the language's "no player" message) when the level holds no
  // player object. An empty message builds the loading text from the title.
  bool LoadLevel(const std::string& file, bool initState, bool demo, bool progress, uint8_t skill,
                 const std::string& message);
  // Parks the world map in the World fields and enters a level.
  int32_t LeaveWorldMap(int32_t level);
  // Back to the held world map; completed sets the level's flag, toggles its
  // marked tiles and clears its markers when the map has a flag spot for it.
  int32_t ReturnToWorldMap(bool completed);
  int32_t NextLevel();
  // Costs a life and loads the current level afresh.
  int32_t RestartLevel();
  // The hero left the level: 0 go on, 3 campaign finished, 4 single level done.
  int32_t ExitLevel();
  // The level's actor records become objects; the player comes last.
  int32_t ConvertLevelActors();
  // Drops the current level's objects and map. Safe to call again.
  int32_t FreeLevel(bool flag = false);
  // Ends the game: demo stream, level, game state, held world map.
  int32_t FreeGame();
  std::string GetSkillName(int32_t skill) const;
  // The switch, or 24 to 26 December.
  bool IsXmas() const;
  // The loading box with frame `frame` of the progress picture.
  int32_t DrawMessage(const std::string& text, int32_t frame, bool pictureLeft);

  // ---- the level loop ----
  // Plays frames until one of the LOOP_ results.
  int32_t LevelLoop(bool fadeIn);
  // The seven game inputs: keys and joystick 0 in play (recorded when a demo
  // stream is open), the demo's next byte in a playback.
  TGameInput GetPlayerInput();
  // Every actor against every physics object it overlaps.
  void CheckCollisions();
  // Pause, status screen, help, menu, debug keys; 0 or a LOOP_ result.
  uint8_t GetAdditionalInput();
  // Keeps the hero inside the camera's scroll margins.
  void FixCamera();

  // ---- drawing (none of these presents the frame) ----
  void DrawLevel(bool hud);
  void DrawParallaxBackground();
  void DrawBackgroundLayer();
  void DrawMainLayer();
  void DrawForegroundLayer(bool grid);
  void DrawActors(bool front, bool grid);
  void DrawHUD(int32_t x, int32_t y);
  // Right-aligned in HUD digits; too large a value shows all nines.
  void DrawHudInt(int32_t value, int32_t x, int32_t y, int32_t digits);
  void DrawHighScores();
  // The on-screen lines, which age one frame per call.
  void DrawMessages();
  void DrawStatusScreen(int32_t x, int32_t y);
  // The status screen slides in, waits for a key, slides out.
  void ShowStatus();

  // ---- save games: "Saves/SaveGame<slot>.sav" ----
  // 0 when written; -1 (the slot's earlier file untouched, the player told)
  // when it could not be.
  int32_t SaveGame(const std::string& title, int32_t slot);
  // Frees the running game, then plays the save: 0. A file that cannot be
  // opened, is damaged or names no level file a save may name gives -1 with no
  // game held (the player is told, except for a missing file).
  int32_t LoadGame(int32_t slot);

  // ---- demos, the death dialog and the high-score screen ----
  // Opens "demo.dmo" and writes its header.
  int32_t StartDemoRecording();
  // True when a key ended the playback.
  bool PlayDemo(const std::string& file);
  // The start of a playback (PlayDemo, ShowHighScores): opens the demo as
  // DemoStream, takes its game state and loads its level. False, with the
  // game freed, for a file that cannot be opened, is damaged or names a level
  // the episode does not have. The demo checks run LevelLoop after it and
  // look at the end state.
  bool StartPlayback(const std::string& file, uint8_t gameType, bool progress);
  // True: try the level again; false: back to the world map.
  bool AskRestart();
  // The table over "Data/Demos/highscore.dmo"; with enterName a qualifying
  // score of the game just ended gets its name typed first. True when a key
  // ended it.
  bool ShowHighScores(bool enterName);

  // ---- fields ----
  bool drawback = true;
  bool drawunder = true;
  bool drawover = true;
  bool drawobjects = true;
  bool drawgrid = false;
  TStreamPtr DemoStream;  // big-endian; null when none is recorded or played
  int32_t DemoX = 0;
  int32_t DemoY = 11;
  std::string CurrentLevel;
  TRenderer* Rend = nullptr;
  TNoiseMaker* Snd = nullptr;
  TSettings* Config = nullptr;
  TRessourceManager* ResMan = nullptr;
  TSoundPtr EnterLevelSound;
  TSoundPtr ShowStatusSound;
  TSoundPtr HideStatusSound;
  std::unique_ptr<TMessageList> MessageList;
  std::unique_ptr<TGameState> Gamestate;
  std::unique_ptr<THighScoreList> HighScores;
  std::unique_ptr<TMapItemDictionary> MapItems;
  uint8_t SRed = 0;
  uint8_t SGreen = 0;
  uint8_t SBlue = 0;
  int32_t BlendMode = 4;  // 4 light (additive), 5 shade (multiply)
  int32_t debugmode = 0;
  int32_t drawstats = 0;
  int32_t drawfps = 0;
  uint8_t GameType = GAMETYPE_PLAY;
  bool UseJoystick = false;
  bool paused = false;
  int32_t maxframes = 0;
  std::shared_ptr<TImage> ProgressPic;
  std::shared_ptr<TImage> DemoPic;
  std::shared_ptr<TImage> EggiePic;
  std::shared_ptr<TImage> HUDPic;
  std::shared_ptr<TImage> HUDInts;
  std::shared_ptr<TImage> StatusPic;
  std::shared_ptr<TImage> StatusPressKeyPic;
  std::shared_ptr<TImage> KeysPic;
  std::shared_ptr<TImage> ColPics;
  std::string Title;
  std::string Message;
  // The current level. The objects keep plain links to the map, camera and
  // list, so the session keeps them alive as long as any object is in use;
  // while the world map is played Map and WorldMap are the same object.
  std::shared_ptr<TLevelMap> Map;
  std::shared_ptr<TCamera> Cam;
  std::shared_ptr<TPlayer> Player;  // also the last entry of ActorList
  std::shared_ptr<TObjectList> ActorList;
  std::shared_ptr<TImage> BGImage;
  std::string WorldmapTitle;
  std::string WorldmapMessage;
  // The held world map, from the first level entered from it until FreeGame.
  std::shared_ptr<TLevelMap> WorldMap;
  std::shared_ptr<TCamera> WorldCam;
  std::shared_ptr<TPlayer> WorldPlayer;
  std::shared_ptr<TObjectList> WorldActorList;
  std::shared_ptr<TImage> WorldBGImage;
  int32_t PauseKey = 80;
  // Makes the objects of a level's actor records: the object factory (tests
  // give their own classes).
  std::shared_ptr<TLevelObject> (*MakeObject)(int classID) = nullptr;
  // Called after every presented frame of the level loop (tests follow the
  // play through it).
  std::function<void(TGame&)> AfterFrame;

 private:
  // One frame of LevelLoop: 0 to go on, else the result.
  int32_t PlayFrame(bool hud);
  // Drops the held world map with its player and objects.
  void FreeWorldMap();
  // Collisions, the camera, the actors' decisions, every object's update,
  // the tile animation.
  void SimulateObjects();
  // One progress frame of the loading box, presented, then a short pause.
  void ShowProgress(int32_t frame);
  // The loading box over the grabbed screen, drawn and presented twice.
  void DrawLoadingBox(const std::shared_ptr<TImage>& backdrop, const std::string& text);
  // The Christmas snow, first object of a level.
  void AddSnowMaker();
  // A completion flag flying to the level point (x, y) of the world map.
  void AddFlag(int32_t x, int32_t y);
  // Music of the current level, started; the keyboard flushed.
  void StartLevelMusic();
  // The current level's music made the background music, not started.
  void LoadLevelMusic();
  // The map's background picture; null for none.
  std::shared_ptr<TImage> BackgroundOf(const TLevelMap& map) const;
  // The debug keys: the first one hit in table order acts. 0 or a result.
  uint8_t DebugKeys();
  void TintKeys();
  void DrawCoordinates();
  void DrawFrameRate();
  // One pass of DrawActors, painting or not: the frame queries refresh the
  // objects' integer positions either way.
  void WalkActors(bool front, bool grid, bool paint);
  // What drawing a level does to the game, for a frame nobody sees.
  void KeepLevelState();
  // A level loaded during play that holds no player cannot be played.
  bool LevelHasPlayer() const { return Player && Map && ActorList; }
};
