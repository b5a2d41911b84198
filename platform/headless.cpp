/*
 * Drives a run without a user: a single session holds the virtual clock, the script, the queued
 * input and the transcript, and each frame boundary moves it on. The environment is read into the
 * session at program start, and the script itself starts at the first frame boundary or explicit
 * request. Presented frames, idle sleeps and blocking waits all end in ScriptFrame followed by
 * PumpEvents. SDL must be started through InitSdlSubsystem, which notes the caller's driver
 * choices before it sets the dummy ones.
 */
#include "platform/headless.h"

#include <SDL.h>

#include <cstdlib>

#include "platform/headless_session.h"
#include "platform/graphics.h"
#include "platform/input_state.h"
#include "platform/keycodes.h"
#include "platform/stream.h"
#include "platform/testing.h"

namespace {
std::string EnvText(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

void LoadScript(THeadlessSession& s, const std::string& text) {
  s.Script = ParseScript(text);
  s.HasScript = true;
}

// The date, the transcript file and (with `withScript`) the script file.
void ReadEnvironment(THeadlessSession& s, bool withScript = false) {
  s.FixedDate = EnvText("TARNOVEX_DATE");
  std::string path = EnvText("TARNOVEX_SCRIPT");
  if (withScript && !path.empty()) {
    std::vector<std::uint8_t> bytes;
    LoadFileBytes(path, bytes);  // a missing script is an empty one
    LoadScript(s, std::string(bytes.begin(), bytes.end()));
  }
  std::string transcript = EnvText("TARNOVEX_TRANSCRIPT");
  // Opened for appending, so a restarted session adds to the file instead of erasing the earlier
  // lines.
  if (!transcript.empty()) s.TranscriptFile = std::fopen(transcript.c_str(), "ab");
}

THeadlessSession CreateSession() {
  // Filled as a local object because Session() must not be entered again while its own static is
  // being initialised.
  THeadlessSession s;
  ReadEnvironment(s, true);
  return s;
}

void EnsureStarted() {
  THeadlessSession& s = Session();
  if (IsHeadless() && !s.Started) StartScript(s);
}
}  // namespace

// Never destroyed: the exit line is written from an atexit handler.
THeadlessSession& Session() {
  static THeadlessSession* session = new THeadlessSession(CreateSession());
  return *session;
}

// Read before the program changes into its own folder, so that relative
// script and transcript paths mean the folder it was started from.
const bool kSessionReadAtStart = (Session(), true);

bool IsHeadless() {
  static const bool headless = EnvText("TARNOVEX_HEADLESS") == "1";
  return headless;
}

namespace {
// Whether the environment named an audio driver before we chose the dummy one.
bool AudioDriverAsked() {
  // Cached because InitSdlSubsystem later sets this very variable; asked afterwards, it would be
  // true in every headless run.
  static const bool asked = std::getenv("SDL_AUDIODRIVER") != nullptr;
  return asked;
}
}  // namespace

bool UseAudioDevice() { return !IsHeadless() || AudioDriverAsked(); }

bool BlindVideoDriver(const std::string& name) { return name == "dummy" || name == "offscreen"; }

bool UseDisplay() {
  static const bool real = std::getenv("SDL_VIDEODRIVER") != nullptr && !BlindVideoDriver(EnvText("SDL_VIDEODRIVER"));
  return !IsHeadless() || real;
}

bool InitSdlSubsystem(std::uint32_t flags) {
  static bool prepared = false;
  if (!prepared) {
    prepared = true;
    // Both answers are fixed before setenv below. Otherwise the dummy audio driver would look like
    // the user's choice and UseAudioDevice would return true.
    AudioDriverAsked();
    UseDisplay();
    if (IsHeadless()) {
      // The last argument 0 keeps a value that is already set.
      setenv("SDL_VIDEODRIVER", "dummy", 0);
      setenv("SDL_AUDIODRIVER", "dummy", 0);
    }
    // Ctrl+C ends the process as usual instead of becoming a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  // SDL counts initialisations, so flags that are all running are not started again; if only some
  // are, the full set is requested.
  if (SDL_WasInit(flags) == flags) return true;
  return SDL_InitSubSystem(flags) == 0;
}

void TranscriptLine(const std::string& line) {
  THeadlessSession& s = Session();
  // The lines in memory are kept for headless runs only, while the file is written in real runs
  // too.
  if (IsHeadless()) s.Transcript.push_back(line);
  if (s.TranscriptFile) {
    std::fwrite(line.data(), 1, line.size(), s.TranscriptFile);
    std::fputc('\n', s.TranscriptFile);
    std::fflush(s.TranscriptFile);
  }
}

std::string TranscriptText(const std::string& text) {
  std::string out;
  for (char c : text) {
    // "a\r\nb" becomes a, backslash, n, b: the carriage return is dropped and the text stays on
    // one line.
    if (c == '\n') out += "\\n";
    else if (c != '\r') out.push_back(c);
  }
  return out;
}

void TranscriptMode(int width, int height, int depth, int hz) {
  TranscriptLine("mode " + std::to_string(width) + " " + std::to_string(height) + " " +
                 std::to_string(depth) + " " + std::to_string(hz));
}

bool FrameIsWatched() {
  if (UseDisplay()) return true;
  if (InputState().KeyHits[KEY_F12] > 0) return true;  // the frame's end saves a screenshot
  const THeadlessSession& s = Session();
  // The next boundary will start the script, whose first commands have not run yet, so the frame
  // counts as watched.
  if (!s.Started) return true;
  // With 2 or more left, the next boundary only counts down and runs no command.
  if (s.WaitLeft > 1) return false;
  // The commands the next frame boundary runs, up to the next wait.
  for (std::size_t i = s.Next; i < s.Script.size(); ++i) {
    const TScriptCommand& c = s.Script[i];
    if (c.Name == "snap") return true;
    // "wait 0" or a wait without a number does not end the scan, so a "snap" behind it is still
    // found.
    if (c.Name == "wait" && std::atoi(c.Args.c_str()) > 0) break;
  }
  return false;
}

void OnFramePresented(int hz) {
  if (IsHeadless()) {
    EnsureStarted();
    Session().PollsThisFrame = 0;
    // Whole milliseconds: 60 Hz adds 16, so 60 frames make 960 ms, not 1000. A rate of 0 or less
    // counts as 60.
    Session().Clock += 1000 / (hz > 0 ? hz : 60);
    ScriptFrame(Session());
  }
  PumpEvents();
}

void OnIdleFrame(int ms) {
  EnsureStarted();
  THeadlessSession& s = Session();
  s.PollsThisFrame = 0;
  // A negative sleep leaves the clock alone but still counts as a frame.
  s.Clock += ms > 0 ? ms : 0;
  ScriptFrame(s);
  PumpEvents();
}

void BlockingPoll() {
  if (IsHeadless()) {
    OnFramePresented(60);
  } else {
    PumpEvents();
    SDL_Delay(5);
  }
}

void EnsureScriptStarted() { EnsureStarted(); }

void NoteInputPoll() {
  // The 100001st poll since the last boundary forces one, which zeroes the counter and moves the
  // clock 16 ms. The test for headless comes first, so real runs count nothing.
  if (IsHeadless() && ++Session().PollsThisFrame > kSpinPolls) OnFramePresented(60);
}

const std::vector<THeadlessMode>& HeadlessDisplayModes() {
  static const std::vector<THeadlessMode> modes = {
      {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 960, 32, 60}};
  return modes;
}

void RestartHeadlessSession(const std::string& script, THeadlessOptions options) {
  THeadlessSession& s = Session();
  // The session does not close its file itself, so this must come before the assignment below
  // drops the handle.
  if (s.TranscriptFile) std::fclose(s.TranscriptFile);
  // Assigned in place, so references already taken from Session() stay valid. Started becomes
  // false again, and the new script starts at the next boundary.
  s = THeadlessSession();
  // Without the script file, as the script comes from the caller. The date is read afresh, so
  // SetHeadlessDate must be called after a restart to last.
  ReadEnvironment(s);
  s.EndAtScriptEnd = options.EndAtScriptEnd;
  LoadScript(s, script);
  // Keys and events left from the previous script must not reach the new one.
  InputState() = TInputState();
  if (SDL_WasInit(SDL_INIT_EVENTS)) SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

std::vector<std::string> TranscriptLines() { return Session().Transcript; }

void SetHeadlessDate(const std::string& date) { Session().FixedDate = date; }
