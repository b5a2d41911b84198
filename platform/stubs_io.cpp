// Placeholder bodies until the implementations land.
#include <cstdlib>

#include "platform/headless.h"
#include "platform/input.h"
#include "platform/sound.h"
#include "platform/system.h"
#include "platform/testing.h"

// Fixed, inert answers for the platform's input, sound, dialog, clock and random functions, so
// that callers link and run without devices. Input reads as idle, dialogs answer as if cancelled,
// and the clock, date and random results do not vary between calls. A few functions do real work:
// the title is stored, EndProgram exits, and the headless switch is read from the environment,
// where a value starting with "1" turns it on and an unset one leaves it off.
bool IsHeadless() {
  const char* v = std::getenv("TARNOVEX_HEADLESS");
  return v && v[0] == '1';
}
bool InitSdlSubsystem(std::uint32_t) { return false; }
void TranscriptLine(const std::string&) {}
void TranscriptMode(int, int, int, int) {}
void PumpEvents() {}
void OnFramePresented(int) {}
void BlockingPoll() {}
const std::vector<THeadlessMode>& HeadlessDisplayModes() {
  // Static, because callers get a reference that must stay valid after the return.
  static const std::vector<THeadlessMode> modes = {
      {640, 480, 32, 60}, {800, 600, 32, 60}, {1024, 768, 32, 60}, {1280, 960, 32, 60}};
  return modes;
}

void RestartHeadlessSession(const std::string&, THeadlessOptions) {}
std::vector<std::string> TranscriptLines() { return {}; }
void SetHeadlessDate(const std::string&) {}

// Holds the one title that SetAppTitle and AppTitle share. A local static is built at first use,
// so it is ready even for calls made during static initialization.
static std::string& Title() {
  static std::string title = "TARNOVEX";
  return title;
}
void SetAppTitle(const std::string& title) { Title() = title; }
const std::string& AppTitle() { return Title(); }
void ShowNotice(const std::string&, bool) {}
TAnswer AskYesNoCancel(const std::string&) { return ANSWER_CANCEL; }
std::string FileRequester(const std::string&, const std::string&, bool, const std::string&) { return ""; }
void SetFileDialogFallback(TFileDialogFallback) {}
// The clock stands at 0 and DelayMillisecs does not move it, so a loop that waits for a later time
// would not end with these bodies.
int MillisecsNow() { return 0; }
void DelayMillisecs(int) {}
std::string CurrentDate() { return "01 Jan 2026"; }
std::string CurrentTime() { return "00:00:00"; }
// Returns the first bound as given, even when it is the larger one: RandomInt(5, 2) is 5.
int RandomInt(int low, int) { return low; }
double RandomReal(double low, double) { return low; }
void Print(const std::string&) {}
void PrintError(const std::string&) {}
void EndProgram(int code) { std::exit(code); }

int KeyHit(int) { return 0; }
bool KeyDown(int) { return false; }
void FlushKeys() {}
int NextTypedChar() { return 0; }
// Returns at once instead of blocking.
int WaitForKey() { return 0; }
int MouseX() { return 0; }
int MouseY() { return 0; }
bool MouseDown(int) { return false; }
int MouseHit(int) { return 0; }
void FlushMouse() {}
int JoystickCount() { return 0; }
float JoyX(int) { return 0; }
float JoyY(int) { return 0; }
bool JoyDown(int, int) { return false; }
int JoyHit(int, int) { return 0; }

TAudioSample::TAudioSample(int length, int hz, int format) : FrameCount(length), Rate(hz), SampleFormat(format) {}
int TAudioSample::Channels() const { return 1; }
int TAudioSample::BytesPerFrame() const { return 1; }
float TAudioSample::Value(int, int) const { return 0; }
// The sample data argument is ignored; only length, rate and format reach the sample.
TAudioSamplePtr CreateAudioSample(int length, int hz, int format, const void*) {
  return std::make_shared<TAudioSample>(length, hz, format);
}
TAudioSamplePtr LoadAudioSample(const std::string&) { return nullptr; }
TSoundPtr LoadSound(const TAudioSamplePtr& sample, int flags) {
  // A null sample passes through as a null sound, so a failed load needs no check in between.
  return sample ? std::make_shared<TSound>(sample, (flags & SOUND_LOOP) != 0) : nullptr;
}
TSoundPtr LoadSound(const std::string& url, int flags) { return LoadSound(LoadAudioSample(url), flags); }
class TChannel {};
TChannelPtr AllocChannel() { return std::make_shared<TChannel>(); }
// Reuses the caller's channel or makes a new one, so the result is not null even for a null sound.
TChannelPtr PlaySound(const TSoundPtr&, const TChannelPtr& channel) { return channel ? channel : AllocChannel(); }
void StopChannel(const TChannelPtr&) {}
bool ChannelPlaying(const TChannelPtr&) { return false; }
void SetChannelVolume(const TChannelPtr&, float) {}
void PauseChannel(const TChannelPtr&) {}
void ResumeChannel(const TChannelPtr&) {}
