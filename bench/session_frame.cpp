// Benchmark: frames of play of the sample episode's tiles with walking
// actors, on the software renderer (headless). Prints the logic of a frame
// (input to collisions, the collision pass alone beside the pair-by-pair loop
// on the same crowd, and the rest of the simulation) for crowds of 30 to 1,000
// walkers, spread over a flat level and piled up in the first level; the snow
// of the Christmas mode in a tall level after 2,000 frames; the drawing of a
// frame at 640 x 480 and 1280 x 960 (120 walkers) against the same draw list
// replayed straight through SDL; and the frames per second of the whole level
// loop. Run by hand from anywhere: it plays build/Data.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <vector>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/config.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "game/session/view_cells.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/image.h"
#include "platform/pixmap.h"
#include "platform/testing.h"
#include "world/effects/snow.h"
#include "world/level/camera.h"
#include "world/level/level_map.h"
#include "world/objects/ai_actor.h"
#include "world/objects/object_list.h"
#include "world/objects/player.h"
#include "world/state/game_state.h"

namespace {

constexpr int kWalkers = 120;
constexpr int kCrowds[] = {30, 120, 250, 480, 1000};
constexpr int kLogicFrames = 500;
constexpr int kSnowFrames = 2000;
constexpr int kSnowRows = 200;
// The flat level is as crowded at every size as 1,000 walkers on 400 cells.
constexpr int FlatWidth(int walkers) { return 16 + walkers * 2 / 5; }
constexpr int kDrawFrames = 60;
constexpr int kRounds = 3;
constexpr int kLoopFrames = 5000;

// Processor time of the calling thread in milliseconds, so sleeping and other threads do not
// count. Only the difference of two calls is meaningful: 2 s and 500000 ns give 2000.5.
double ThreadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

// Takes the samples by value, so sorting leaves the caller's order alone. An even count yields the
// upper of the two middle values: of 180 samples, index 90. No samples give -1.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? -1 : v[v.size() / 2];
}

// An enemy that walks and turns at walls, with the slug's pictures.
class TWalker : public TAIActor {
 public:
  TWalker() {
    ClassID = 7;
    PicW = 24;
    PicH = 24;
    Anims = 4;
    BlockX = 8;
    BlockY = 14;
  }
  void LoadSounds() override {}
  void LoadSprites() override { Pic = ResMan->GetAnimImage("Data/Graphics/Actors/slug.png", 24, 24, 0, 8); }
  void CollideWith(TPhysicsObject&) override { ++Contacts; }
  static inline long Contacts = 0;  // calls, for the figures
  void Hurt(int) override {}
  void Act() override {
    if ((Direction == 1 && BlockedRight()) || (Direction == 0 && BlockedLeft())) Turn();
    if (Action == 0) Action = 1;
  }
};

// One picture to draw, in unscaled view pixels. SdlFrames treats an empty Image as a fill of the
// whole window.
struct TDraw {
  std::shared_ptr<TImage> Image;
  int Frame;
  float X, Y;
};

// The pictures DrawLevel draws for the current view, in its order.
std::vector<TDraw> DrawList(TGame& g) {
  std::vector<TDraw> list;
  const TLevelMap& map = *g.Map;
  const TTileSet& set = *map.FTileSet;
  const TViewAxis cols = ViewAxis(GlobalConsts.GR_WIDTH, GlobalConsts.TILE_WIDTH, g.Cam->X);
  const TViewAxis rows = ViewAxis(GlobalConsts.GR_HEIGHT, GlobalConsts.TILE_HEIGHT, g.Cam->Y);
  // Calls f for each view cell that lies inside the map, with its map cell and its place in the
  // view. Shift moves the grid by the part of a tile already scrolled past: with a Shift of 5,
  // column 2 starts at 2 * 16 - 5 = 27.
  auto cells = [&](auto&& f) {
    for (int i = 0; i < cols.Count; ++i)
      for (int j = 0; j < rows.Count; ++j) {
        const int cx = cols.First + i, cy = rows.First + j;
        if (cx < map.MapWidth && cy < map.MapHeight)
          f(cx, cy, float(i * 16 - cols.Shift), float(j * 16 - rows.Shift));
      }
  };
  if (g.BGImage) {  // the parallax background, tiled as the renderer tiles it
    const int w = ImageWidth(g.BGImage), h = ImageHeight(g.BGImage);
    // fmod keeps the sign of the offset, so x0 lies between -w and w. Starting the copies at -1
    // covers a positive x0, and running to cols inclusive covers a negative one. With a view of
    // 320 and a picture 256 wide, cols is int(1.25 + 1) = 2, giving copies -1 to 2.
    const int x0 = int(std::fmod(float(ParallaxOffset(map.ScrollX, g.Cam->X, 16)), float(w)));
    const int y0 = int(std::fmod(float(ParallaxOffset(map.ScrollY, g.Cam->Y, 16)), float(h)));
    const int rows = int(GlobalConsts.GR_HEIGHT / float(h) + 1), cols = int(GlobalConsts.GR_WIDTH / float(w) + 1);
    for (int i = -1; i <= rows; ++i)
      for (int j = -1; j <= cols; ++j) list.push_back({g.BGImage, 0, float(x0 + w * j), float(y0 + h * i)});
  }
  cells([&](int cx, int cy, float x, float y) {
    if (map.BackgroundMap[cx][cy]) list.push_back({set.TilePic, set.GetImageIndex(map.BackgroundMap[cx][cy]), x, y});
  });
  cells([&](int cx, int cy, float x, float y) {
    if (map.LevelMap[cx][cy]) list.push_back({set.TilePic, set.GetImageIndex(map.LevelMap[cx][cy]), x, y});
  });
  // The first pass lists every visible object that has a picture, foreground ones included; the
  // second lists the foreground ones again, above the tiles added in between.
  auto objects = [&](bool front) {
    g.ActorList->ForEach([&](const std::shared_ptr<TLevelObject>& o) {
      auto* v = dynamic_cast<TVisibleObject*>(o.get());
      if (!v || !v->Pic || (front && !v->IsForeGround)) return;
      // The object's position is the middle of the picture's bottom edge: a 24 x 24 picture for
      // view position (100, 100) starts at (100 - 11, 100 - 23) = (89, 77).
      list.push_back({v->Pic, v->GetImageIndex(), float(v->GetPosX() - g.Cam->X - (v->PicW / 2 - 1)),
                      float(v->GetPosY() - g.Cam->Y - (v->PicH - 1))});
    });
  };
  objects(false);
  cells([&](int cx, int cy, float x, float y) {
    // Foreground tiles of the main layer are listed a second time here, so that they cover the
    // objects.
    if (set.IsForeground(map.LevelMap[cx][cy])) list.push_back({set.TilePic, set.GetImageIndex(map.LevelMap[cx][cy]), x, y});
    if (map.LevelOverMap[cx][cy]) list.push_back({set.TilePic, set.GetImageIndex(map.LevelOverMap[cx][cy]), x, y});
  });
  objects(true);
  list.push_back({g.HUDPic, 0, 7, 4});
  // Fixed digits rather than the game's values: nine at x 12 to 76 on the upper line, then four at
  // x 12 to 36 on the lower.
  for (int i = 0; i < 13; ++i) list.push_back({g.HUDInts, i % 11, float(12 + 8 * (i % 9)), i < 9 ? 8.0f : 24.0f});
  return list;
}

// The draw list straight through SDL: one texture per picture frame, drawn
// scaled onto a target texture of the window's size.
bool SdlFrames(const std::vector<TDraw>& list, int w, int h, std::vector<double>& samples) {
  SDL_Window* win = SDL_CreateWindow("bench", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, 0);
  if (!win) return false;
  SDL_Renderer* ren = SDL_CreateRenderer(win, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_SOFTWARE);
  SDL_Texture* target = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  std::map<std::pair<TImage*, int>, SDL_Texture*> textures;
  for (const TDraw& d : list) {
    // Tiles repeat many times in the list, so each picture and frame pair is uploaded once. A
    // failed lock is remembered as a null texture, which the frame loop skips.
    if (!d.Image || textures.count({d.Image.get(), d.Frame})) continue;
    auto pix = LockImage(d.Image, d.Frame);
    SDL_Texture* t = nullptr;
    if (pix) {
      t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pix->Width, pix->Height);
      SDL_UpdateTexture(t, nullptr, pix->Pixels.data(), pix->Pitch);
      SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    }
    UnlockImage(d.Image, d.Frame);
    textures[{d.Image.get(), d.Frame}] = t;
  }
  const float sx = float(w) / GlobalConsts.GR_WIDTH, sy = float(h) / GlobalConsts.GR_HEIGHT;
  SDL_SetRenderTarget(ren, target);
  double last = ThreadMs();
  for (int f = -10; f < kDrawFrames; ++f) {
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_NONE);
    SDL_RenderClear(ren);
    for (const TDraw& d : list) {
      if (!d.Image) {
        // The draw colour is still the black set for the clear, so this additive fill costs a
        // full-window blend but leaves the colours as they are.
        SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_ADD);
        SDL_Rect all{0, 0, w, h};
        SDL_RenderFillRect(ren, &all);
        continue;
      }
      SDL_Texture* t = textures[{d.Image.get(), d.Frame}];
      if (!t) continue;
      int tw = 0, th = 0;
      SDL_QueryTexture(t, nullptr, nullptr, &tw, &th);
      // Position and size are scaled separately and cut to whole pixels. At a scale of 4, a
      // 16-pixel tile at x 27 is drawn at 108, 64 wide.
      SDL_Rect dst{int(d.X * sx), int(d.Y * sy), int(tw * sx), int(th * sy)};
      SDL_RenderCopy(ren, t, nullptr, &dst);
    }
    // Headless, the layer ends a frame the same way: the drawing done, nothing shown.
    SDL_RenderFlush(ren);
    const double now = ThreadMs();
    // The ten frames with negative f are not recorded, but they still move last forward, so the
    // first sample covers one frame only.
    if (f >= 0) samples.push_back(now - last);
    last = now;
  }
  // Textures go before the renderer: destroying an SDL renderer also frees its textures, and these
  // pointers would then dangle.
  for (auto& [key, t] : textures)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyTexture(target);
  SDL_DestroyRenderer(ren);
  SDL_DestroyWindow(win);
  return true;
}

bool LayerFrames(TGame& g, TRenderer& rend, int w, int h, std::vector<double>& samples) {
  if (!OpenGraphics(w, h, 0, 1000)) return false;
  // The window size differs between rounds, so the renderer's scales are worked out again after
  // each opening.
  rend.CalcScales();
  double last = ThreadMs();
  for (int f = -10; f < kDrawFrames; ++f) {
    ClearScreen();
    g.DrawLevel(true);
    PresentFrame(0);
    const double now = ThreadMs();
    if (f >= 0) samples.push_back(now - last);
    last = now;
  }
  CloseGraphics();
  return true;
}


// The walkers stand in a crowd around the hero, on and near the screen.
void AddCrowd(TGame& g, int count) {
  const int hx = g.Player->GetPosX(), hy = g.Player->GetPosY();
  for (int i = 0; i < count; ++i) {
    auto w = std::make_shared<TWalker>();
    w->Init(g.Map.get(), g.Snd, g.Cam.get(), g.ResMan, g.ActorList.get());
    w->LoadSprites();
    w->X = std::clamp(hx - 300 + (i * 600) / count, 40, g.Map->MapWidth * 16 - 40);
    w->Y = hy - (i % 3) * 20;
    w->Direction = i % 2;
    w->Action = 1;
    w->Prep();
    g.ActorList->InsertFront(w);
  }
}

// The walkers stand on the floor of the flat level, evenly spread from wall
// to wall.
void AddRow(TGame& g, int count) {
  const int left = 3 * 16, right = (g.Map->MapWidth - 3) * 16;
  for (int i = 0; i < count; ++i) {
    auto w = std::make_shared<TWalker>();
    w->Init(g.Map.get(), g.Snd, g.Cam.get(), g.ResMan, g.ActorList.get());
    w->LoadSprites();
    w->X = left + int(int64_t{right - left} * i / count);
    w->Y = g.Player->GetPosY();
    w->Direction = i % 2;
    w->Action = 1;
    w->Prep();
    g.ActorList->InsertFront(w);
  }
}

struct TLogic {
  double ToCollisions = 0;  // us per frame: input, the hero's reaction, the collision pass
  double Pass = 0;          // us per frame: the collision pass alone
  double PlainPass = 0;     // us per frame: the pair-by-pair pass on the same crowd
  double Rest = 0;          // us per frame: camera, decisions, updates, tile animation
};

// Every actor against every physics object, in list order, over a copy of
// the list: the pass as it was, for comparison. The walkers' contacts change
// nothing, so both passes can run on the same frame.
void PlainPass(TObjectList& list) {
  std::vector<TPhysicsObject*> physics;
  list.ForEach([&](const std::shared_ptr<TLevelObject>& o) {
    if (auto* p = dynamic_cast<TPhysicsObject*>(o.get())) physics.push_back(p);
  });
  for (TPhysicsObject* a : physics) {
    auto* actor = dynamic_cast<TActor*>(a);
    if (!actor) continue;
    for (TPhysicsObject* other : physics)
      if (other != a && ObjectsOverlap(*actor, *other)) actor->CollideWith(*other);
  }
}

// The steps of a frame from the input to the collisions, then the rest of the
// simulation; the median frame of each, so that other work on the machine
// weighs little.
TLogic RunLogic(TGame& g, int frames, bool plainToo = false) {
  std::vector<double> toCollisions, pass, plain, rest;
  for (int f = 0; f < frames; ++f) {
    const double t0 = ThreadMs();
    ActOnInput(*g.Player, g.GetPlayerInput());
    const double t1 = ThreadMs();
    g.CheckCollisions();
    const double t2 = ThreadMs();
    g.Cam->Update();
    g.ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) {
      if (auto* ai = dynamic_cast<TAIActor*>(o.get())) ai->Act();
    });
    g.ActorList->ForEach([](const std::shared_ptr<TLevelObject>& o) { o->Update(); });
    g.Map->FTileSet->Animate();
    const double t3 = ThreadMs();
    if (plainToo) {
      const long contacts = TWalker::Contacts;
      PlainPass(*g.ActorList);
      plain.push_back(ThreadMs() - t3);
      TWalker::Contacts = contacts;
    }
    toCollisions.push_back(t2 - t0);
    pass.push_back(t2 - t1);
    rest.push_back(t3 - t2);
  }
  return {Median(toCollisions) * 1000, Median(pass) * 1000, plainToo ? Median(plain) * 1000 : -1,
          Median(rest) * 1000};
}

// The first level stretched to kSnowRows rows: its cells at the top, air
// below, so the view stays near the top and snow falls far below it.
bool WriteTallLevel(const std::string& path) {
  auto level = TLevel::Create();
  level->LoadLevel("Data/Levels/glade.map", false);
  if (level->MapHeight >= kSnowRows) return false;
  const TLevel glade = *level;
  level->SetSize(glade.MapWidth, kSnowRows);
  for (int x = 0; x < glade.MapWidth; ++x)
    for (int y = 0; y < glade.MapHeight; ++y) {
      level->BackgroundMap[x][y] = glade.BackgroundMap[x][y];
      level->LevelMap[x][y] = glade.LevelMap[x][y];
      level->LevelOverMap[x][y] = glade.LevelOverMap[x][y];
      level->InfoLayer[x][y] = glade.InfoLayer[x][y];
    }
  level->SaveLevel(path, LAYER_ALL);
  return GetFileType(path) == 1;
}

// A flat level `width` x 20 cells in the first level's tiles: a floor of
// three rows, walls of two columns, the hero in the middle.
bool WriteFlatLevel(const TLevel& glade, int heroX, int heroY, int width, const std::string& path) {
  TLevel level = glade;
  const int hx = heroX / 16, hy = heroY / 16;
  const int32_t ground = glade.LevelMap[hx][hy + 1], hero = glade.InfoLayer[hx][hy];
  level.SetSize(width, 20);
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < 20; ++y)
      if (y >= 17 || x < 2 || x >= width - 2) level.LevelMap[x][y] = ground;
  level.InfoLayer[width / 2][16] = hero;
  level.SaveLevel(path, LAYER_ALL);
  return GetFileType(path) == 1;
}

int CountFlakes(TGame& g) {
  int n = 0;
  g.ActorList->ForEach(
      [&](const std::shared_ptr<TLevelObject>& o) { n += dynamic_cast<TSnowFlake*>(o.get()) != nullptr; });
  return n;
}

}  // namespace

int main() {
  setenv("TARNOVEX_HEADLESS", "1", 1);
  setvbuf(stdout, nullptr, _IONBF, 0);
  // The build folder holds Data/ beside the executable's folder bench/.
  ChangeDir(AppDir() + "/..");
  if (GetFileType("Data/Levels/glade.map") != 1) {
    std::fprintf(stderr, "session_frame: no Data/Levels/glade.map beside %s\n", AppDir().c_str());
    return 1;
  }
  LoadGlobalConsts();
  RestartHeadlessSession("");
  if (!OpenGraphics(640, 480, 0, 1000)) return 1;
  TSettings settings;
  settings.LoadLanguage(GlobalConsts.DEF_LANGUAGE);
  settings.UpKey = 38, settings.DownKey = 40, settings.LeftKey = 37, settings.RightKey = 39;
  settings.JumpKey = 162, settings.PogoKey = 164, settings.FireKey = 32, settings.StatusKey = 13;
  settings.HudEnabled = 1;
  auto rend = TRenderer::Create(-1, -1);
  auto resman = TRessourceManager::Create();
  auto snd = TNoiseMaker::Create();
  auto game = TGame::Create(&settings, rend.get(), resman.get(), snd.get());
  TGame& g = *game;
  // Logic for growing crowds, each in a freshly loaded level: spread on a
  // flat level, as a level author places them, and piled up around the hero
  // of the first level, where most of them overlap most others.
  if (!g.LoadLevel("Data/Levels/glade.map", true, false, false, SKILL_NORMAL, "")) return 1;
  const TLevel glade = *g.Map;
  const int gladeX = g.Player->X, gladeY = g.Player->Y;
  const std::string flat = "bench_flat.map";
  for (bool piled : {false, true}) {
    std::vector<double> crowdUs, plainUs;
    for (int walkers : kCrowds) {
      if (!piled && !WriteFlatLevel(glade, gladeX, gladeY, FlatWidth(walkers), flat)) return 1;
      if (!g.LoadLevel(piled ? "Data/Levels/glade.map" : flat, true, false, false, SKILL_NORMAL, "")) return 1;
      g.Gamestate->GodMode = 1;  // the hero stays among them
      if (piled) AddCrowd(g, walkers);
      else AddRow(g, walkers);
      g.FixCamera();
      const size_t count = g.ActorList->Count();
      TWalker::Contacts = 0;
      const int frames = piled ? kLogicFrames / 5 : kLogicFrames;
      const TLogic t = RunLogic(g, frames, true);
      crowdUs.push_back(t.ToCollisions);
      plainUs.push_back(t.PlainPass);
      std::printf("%s %4d walkers (%4zu objects, %3d cells wide, %6ld contacts a frame): input to collisions "
                  "%7.1f us/frame (the pass %7.1f, pair by pair %7.1f), the rest %6.1f us/frame\n",
                  piled ? "piled" : "flat ", walkers, count, g.Map->MapWidth, TWalker::Contacts / frames,
                  t.ToCollisions, t.Pass, t.PlainPass, t.Rest);
    }
    std::printf("%s at 1000 walkers: input to collisions %.2f times the cost at 250, pair by pair %.2f times\n",
                piled ? "piled" : "flat ", crowdUs[4] / crowdUs[2], plainUs[4] / plainUs[2]);
  }
  std::remove(flat.c_str());

  // Snow in a tall level: the flakes alive after kSnowFrames frames and the
  // logic of the frames that follow.
  const std::string tall = "bench_tall.map";
  if (!WriteTallLevel(tall)) return 1;
  settings.xmasmode = 1;
  const bool tallLoaded = g.LoadLevel(tall, true, false, false, SKILL_NORMAL, "");
  settings.xmasmode = 0;
  std::remove(tall.c_str());
  if (!tallLoaded) return 1;
  g.FixCamera();
  RunLogic(g, kSnowFrames);
  const int flakes = CountFlakes(g);
  const TLogic snow = RunLogic(g, 100, true);
  std::printf("snow, %d rows, view at y %d: %d flakes after %d frames; input to collisions %.1f us/frame (the pass "
              "%.1f, pair by pair %.1f), the rest %.1f us/frame\n",
              g.Map->MapHeight, g.Cam->Y, flakes, kSnowFrames, snow.ToCollisions, snow.Pass, snow.PlainPass,
              snow.Rest);

  // The crowd the drawing is measured with.
  if (!g.LoadLevel("Data/Levels/glade.map", true, false, false, SKILL_NORMAL, "")) return 1;
  AddCrowd(g, kWalkers);
  const size_t objects = g.ActorList->Count();
  g.FixCamera();
  RunLogic(g, kLogicFrames);
  CloseGraphics();

  int onScreen = 0;
  g.ActorList->ForEach([&](const std::shared_ptr<TLevelObject>& o) {
    const int x = o->GetPosX() - g.Cam->X;
    onScreen += x > -160 && x < 480;
  });
  std::printf("%zu objects (%d walkers), %d of them on screen or within half a screen of it\n", objects, kWalkers,
              onScreen);

  // Drawing, alternating rounds with SDL, the median frame.
  const std::vector<TDraw> list = DrawList(g);
  for (auto [w, h] : {std::pair{640, 480}, std::pair{1280, 960}}) {
    std::vector<double> layer, sdl;
    bool ok = true;
    for (int r = 0; r < kRounds && ok; ++r) ok = LayerFrames(g, *rend, w, h, layer) && SdlFrames(list, w, h, sdl);
    if (!ok) return 1;
    std::printf("draw %4d x %3d: session %.3f ms, SDL %.3f ms (%zu pictures), ratio %.2f\n", w, h, Median(layer),
                Median(sdl), list.size(), Median(layer) / Median(sdl));
  }

  // The whole loop, headless, no frame limit.
  if (!OpenGraphics(640, 480, 0, 1000)) return 1;
  rend->CalcScales();
  rend->SetFrameLimit(0);
  RestartHeadlessSession("wait " + std::to_string(kLoopFrames) + "\npress 27\n");
  const auto t0 = std::chrono::steady_clock::now();
  g.LevelLoop(false);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("loop 640 x 480: %.0f frames per second (%d frames in %.2f s)\n", kLoopFrames / secs, kLoopFrames, secs);
  return 0;
}
