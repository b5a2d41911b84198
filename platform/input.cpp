/*
 * Turns SDL events into the plain state held by InputState() and answers the queries from that
 * state. PumpEvents drains the SDL queue through Handle, which updates held flags, hit counters,
 * typed characters, the mouse position and the joystick axes. Held flags follow press and release,
 * while a hit counter grows until a query takes it and sets it back to zero. The key and mouse
 * queries pump before they look, so their answer includes events that were still waiting.
 */
#include "platform/input.h"

#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/gfx_state.h"
#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/input_state.h"
#include "platform/keymap.h"
#include "platform/latin1.h"
#include "platform/script_joystick.h"
#include "platform/system.h"

namespace {
struct TJoystickCloser {
  void operator()(SDL_Joystick* j) const { SDL_JoystickClose(j); }
};
using TJoystickHandle = std::unique_ptr<SDL_Joystick, TJoystickCloser>;

// Headless runs see only the script's joystick, so that a pad on the test
// machine changes nothing.
bool JoysticksReady() {
  if (IsHeadless()) return ScriptUsesJoystick() && ScriptJoystick() != nullptr;
  // The static runs the initialisation once; later calls repeat that first answer, even if it was
  // a failure.
  static const bool ready = InitSdlSubsystem(SDL_INIT_JOYSTICK);
  return ready;
}

// Only port 0 can yield a joystick. It is opened on the first call that finds one attached and
// then kept; until then each call looks again. The script's joystick is returned without being put
// in the handle, so it is not closed here.
SDL_Joystick* Joystick(int port) {
  static TJoystickHandle first;
  if (port != 0 || !JoysticksReady()) return nullptr;
  if (IsHeadless()) return ScriptJoystick();
  if (!first && SDL_NumJoysticks() > 0) first.reset(SDL_JoystickOpen(0));
  return first.get();
}

// Events carry an instance id, not a port number, so the id is compared with that of the open
// joystick.
bool IsFirstJoystick(SDL_JoystickID id) {
  SDL_Joystick* j = Joystick(0);
  return j && SDL_JoystickInstanceID(j) == id;
}

void HandleKey(const SDL_KeyboardEvent& e, bool down) {
  TInputState& in = InputState();
  int code = VirtualKeyFor(e.keysym.scancode, e.keysym.sym);
  if (down) {
    in.PressKey(code, e.repeat != 0);
    // Runs for repeats too: holding Backspace keeps queuing 8, while the repeat flag keeps the hit
    // count at one.
    if (int c = ControlCharFor(e.keysym.scancode)) in.TypedChars.push_back(c);
  } else {
    in.ReleaseKey(code);
  }
}

void HandleText(const char* utf8) {
  // The unsigned type keeps Latin-1 codes above 127 positive: byte 0xE4 is queued as 228, not -28.
  for (unsigned char c : Utf8ToLatin1(utf8)) InputState().TypedChars.push_back(c);
}

// SDL numbers the middle button 2 and the right one 3, the reverse of the codes here. Further
// buttons become 0, which MouseDown and MouseHit reject.
int MouseButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 3;
    default: return 0;
  }
}

void Handle(const SDL_Event& e) {
  TInputState& in = InputState();
  switch (e.type) {
    case SDL_QUIT: WindowCloseRequested(); break;
    case SDL_KEYDOWN: HandleKey(e.key, true); break;
    case SDL_KEYUP: HandleKey(e.key, false); break;
    case SDL_TEXTINPUT: HandleText(e.text.text); break;
    case SDL_MOUSEMOTION: {
      SDL_Point p = WindowToMode(e.motion.x, e.motion.y);
      in.MouseX = p.x;
      in.MouseY = p.y;
      break;
    }
    case SDL_MOUSEBUTTONDOWN: in.PressMouse(MouseButtonOf(e.button.button)); break;
    case SDL_MOUSEBUTTONUP: in.ReleaseMouse(MouseButtonOf(e.button.button)); break;
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP:
      // The event's button number can go up to 255, so it is checked before it indexes the 32
      // entries.
      if (IsFirstJoystick(e.jbutton.which) && e.jbutton.button < TInputState::kJoyButtons) {
        if (e.type == SDL_JOYBUTTONDOWN) ++in.JoyHits[e.jbutton.button];
        in.JoyHeld.set(e.jbutton.button, e.type == SDL_JOYBUTTONDOWN);
      }
      break;
    case SDL_JOYAXISMOTION:
      if (IsFirstJoystick(e.jaxis.which)) {
        // The axis range is lopsided: -32768 / 32767 lies just below -1, and the clamp brings it
        // back to -1.
        float v = std::clamp(e.jaxis.value / 32767.0f, -1.0f, 1.0f);
        if (e.jaxis.axis == 0) in.JoyAxisX = v;
        if (e.jaxis.axis == 1) in.JoyAxisY = v;
      }
      break;
    default: break;
  }
}

// Reading consumes: after three presses the first call returns 3 and the next 0.
int TakeHits(int& count) {
  int n = count;
  count = 0;
  return n;
}

bool ValidKey(int code) { return code > 0 && code < TInputState::kKeys; }

}  // namespace

void PumpEvents() {
  if (IsHeadless()) {
    EnsureScriptStarted();
    NoteInputPoll();
  }
  // Without the event subsystem there is no queue to read, and the queries answer from the state
  // as it stands.
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e);
}

int KeyHit(int code) {
  PumpEvents();
  return ValidKey(code) ? TakeHits(InputState().KeyHits[code]) : 0;
}

int FirstKeyHit() {
  PumpEvents();
  // Takes one key per call and leaves the others counted: with 13 and 65 both hit, successive
  // calls return 13, 65, then 0.
  for (int code = 1; code < TInputState::kKeys; ++code)
    if (TakeHits(InputState().KeyHits[code])) return code;
  return 0;
}

bool KeyDown(int code) {
  PumpEvents();
  const TInputState& in = InputState();
  switch (code) {  // the generic modifier codes stand for either side
    case KEY_SHIFT: return in.KeyHeld.test(KEY_LSHIFT) || in.KeyHeld.test(KEY_RSHIFT);
    case KEY_CONTROL: return in.KeyHeld.test(KEY_LCONTROL) || in.KeyHeld.test(KEY_RCONTROL);
    case KEY_ALT: return in.KeyHeld.test(KEY_LALT) || in.KeyHeld.test(KEY_RALT);
    default: return ValidKey(code) && in.KeyHeld.test(code);
  }
}

void FlushKeys() {
  // Pumping first means that presses still in the SDL queue are cleared as well, instead of
  // turning up in the next query.
  PumpEvents();
  InputState().ClearKeys();
}

int NextTypedChar() {
  PumpEvents();
  std::deque<int>& q = InputState().TypedChars;
  if (q.empty()) return 0;
  int c = q.front();
  q.pop_front();
  return c;
}

// A hit counted earlier and not yet taken returns at once; call FlushKeys first to wait for a
// fresh press.
int WaitForKey() {
  for (;;) {
    if (int code = FirstKeyHit()) return code;
    BlockingPoll();
  }
}

int MouseX() {
  PumpEvents();
  return InputState().MouseX;
}

int MouseY() {
  PumpEvents();
  return InputState().MouseY;
}

bool MouseDown(int button) {
  PumpEvents();
  return button > 0 && button < TInputState::kMouseButtons && InputState().MouseHeld.test(button);
}

int MouseHit(int button) {
  PumpEvents();
  if (button <= 0 || button >= TInputState::kMouseButtons) return 0;
  return TakeHits(InputState().MouseHits[button]);
}

void FlushMouse() {
  PumpEvents();
  InputState().ClearMouse();
}

int JoystickCount() {
  if (IsHeadless()) return JoysticksReady() ? 1 : 0;
  // SDL_NumJoysticks is negative on error, which counts as no joystick.
  return JoysticksReady() ? std::max(0, SDL_NumJoysticks()) : 0;
}

float JoyX(int port) {
  // Comes before pumping because SDL delivers joystick events only for an opened device, and this
  // call opens it.
  if (!Joystick(port)) return 0;
  PumpEvents();
  return InputState().JoyAxisX;
}

float JoyY(int port) {
  if (!Joystick(port)) return 0;
  PumpEvents();
  return InputState().JoyAxisY;
}

bool JoyDown(int button, int port) {
  if (!Joystick(port) || button < 0 || button >= TInputState::kJoyButtons) return false;
  PumpEvents();
  return InputState().JoyHeld.test(button);
}

int JoyHit(int button, int port) {
  // The range check must precede the array access below; a rejected query leaves the counters
  // alone.
  if (!Joystick(port) || button < 0 || button >= TInputState::kJoyButtons) return 0;
  PumpEvents();
  return TakeHits(InputState().JoyHits[button]);
}
