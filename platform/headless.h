#pragma once
// Internal seam of the platform layer (include only from platform/*.cpp):
// headless mode, transcript, event pump and frame hook.
#include <cstdint>
#include <string>
#include <vector>

// TARNOVEX_HEADLESS=1: dummy SDL drivers, virtual clock, scripted input.
bool IsHeadless();

// Initialises SDL subsystems (SDL_INIT_VIDEO, ...) once, choosing the dummy
// drivers in headless runs unless SDL_VIDEODRIVER/SDL_AUDIODRIVER say otherwise.
bool InitSdlSubsystem(std::uint32_t flags);

// False in headless runs, unless SDL_AUDIODRIVER names a driver: playback
// then follows the virtual clock instead of a device.
bool UseAudioDevice();

// False in headless runs, unless SDL_VIDEODRIVER names a real driver: the
// window, full screen and renderer are then the real ones while the script
// and the virtual clock still drive the program.
bool UseDisplay();
// SDL's video drivers that show nothing ("dummy", "offscreen").
bool BlindVideoDriver(const std::string& name);

// One line to the transcript (TARNOVEX_TRANSCRIPT) when one is written.
void TranscriptLine(const std::string& line);
// A text made one transcript line: line breaks become "\n".
std::string TranscriptText(const std::string& text);
// The transcript line for a graphics mode that was opened.
void TranscriptMode(int width, int height, int depth, int hz);

// Reads pending SDL events into the input state; every input query calls it.
void PumpEvents();

// Headless: counts one input poll. A loop that polls input without ever
// presenting would wait forever for scripted input, so past kSpinPolls polls
// in one frame each further poll counts as a frame, as in a blocking wait.
constexpr int kSpinPolls = 100000;
void NoteInputPoll();

// After every present: advances the virtual clock by one refresh period
// (1000 / hz ms, 60 Hz when hz <= 0) and runs the script commands that are
// due. In real runs it only pumps events.
void OnFramePresented(int hz);

// Headless: a loop's idle sleep of ms milliseconds, counted as one frame.
void OnIdleFrame(int ms);

// Inside a blocking wait (WaitForKey, ...): one poll. Headless it counts as a
// frame; otherwise it sleeps briefly. Pumps events either way.
void BlockingPoll();

// The display modes of a headless run: 640x480, 800x600, 1024x768, 1280x960,
// each at 32 bits and 60 Hz.
struct THeadlessMode {
  int Width, Height, Depth, Hz;
};
const std::vector<THeadlessMode>& HeadlessDisplayModes();
