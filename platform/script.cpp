// The TARNOVEX_SCRIPT commands of a headless run.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sstream>

#include "platform/graphics.h"
#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/input_state.h"
#include "platform/pixmap.h"
#include "platform/script_joystick.h"
#include "platform/system.h"

namespace {
std::string Trim(const std::string& text) {
  std::size_t b = text.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  std::size_t e = text.find_last_not_of(" \t\r");
  return text.substr(b, e - b + 1);
}

// A word that is not a number still takes its place in the list, as the 0 that atoi returns.
std::vector<int> Numbers(const std::string& args) {
  std::vector<int> values;
  std::istringstream in(args);
  std::string word;
  while (in >> word) values.push_back(std::atoi(word.c_str()));
  return values;
}

// "\n" Enter, "\e" Esc, "\b" Backspace, "\t" Tab, "\\" a backslash.
std::deque<int> TypedText(const std::string& text) {
  std::deque<int> chars;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Unsigned, so that characters above 127 do not become negative codes.
    unsigned char c = text[i];
    if (c == '\\' && i + 1 < text.size()) {
      switch (text[++i]) {
        case 'n': chars.push_back(13); continue;
        case 'e': chars.push_back(27); continue;
        case 'b': chars.push_back(8); continue;
        case 't': chars.push_back(9); continue;
        case '\\': chars.push_back('\\'); continue;
        // An unknown escape steps back and types the backslash itself; the next round types the
        // character after it, so "\q" gives both.
        default: --i; break;
      }
    }
    chars.push_back(c);
  }
  return chars;
}

// The key a typed character comes from, as a keyboard would press it; 0 for none.
int KeyOfChar(int c) {
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  // For these the key code equals the character code. Other characters, such as punctuation, are
  // typed without a key press.
  if (c == ' ' || c == 13 || c == 27 || c == 8 || c == 9) return c;
  return 0;
}

// Delivers one character both as text and, where KeyOfChar knows one, as a key press. The key is
// queued for release by the next ScriptFrame.
void TypeNextChar(THeadlessSession& s) {
  if (s.CharsToType.empty()) return;
  int c = s.CharsToType.front();
  s.CharsToType.pop_front();
  InputState().TypedChars.push_back(c);
  if (int key = KeyOfChar(c)) {
    InputState().PressKey(key);
    s.KeysToRelease.push_back(key);
  }
}

void Snap(const std::string& path) {
  std::shared_ptr<TPixmap> shot = GrabScreenToPixmap(0, 0, GraphicsWidth(), GraphicsHeight());
  bool ok = shot && SavePixmapPNG(shot, path, 9);
  TranscriptLine("snap " + path + (ok ? "" : " failed"));
}

void Warn(const TScriptCommand& c, const std::string& what) {
  PrintError("script line " + std::to_string(c.Line) + ": " + what + ": " + c.Name + " " + c.Args);
}

// "joy axis A V" (A 0 x, 1 y; V in -1..1), "joy down B", "joy up B",
// "joy press B" (down for one frame).
void RunJoy(THeadlessSession& s, const TScriptCommand& c) {
  std::istringstream in(c.Args);
  std::string what;
  in >> what;
  // A known word whose numbers are missing or unreadable falls through to the warning at the end.
  if (what == "axis") {
    int axis = -1;
    float value = 0;
    if (in >> axis >> value) return SetScriptJoyAxis(axis, value);
  } else if (what == "down" || what == "up" || what == "press") {
    int button = -1;
    if (in >> button) {
      SetScriptJoyButton(button, what != "up");
      if (what == "press") s.JoyButtonsToRelease.push_back(button);
      return;
    }
  }
  Warn(c, "unknown joystick command");
}

// Runs one command; "wait" stops the batch by setting the frames to wait.
void Run(THeadlessSession& s, const TScriptCommand& c) {
  TInputState& in = InputState();
  // The arguments of these commands are text or file names, so they are not read as numbers.
  std::vector<int> n = c.Name == "type" || c.Name == "choose" || c.Name == "snap" || c.Name == "answer"
                           ? std::vector<int>{}
                           : Numbers(c.Args);
  if (c.Name == "wait") {
    // "wait" without a number, or with 0 or less, does not stop the batch.
    s.WaitLeft = n.empty() ? 0 : std::max(0, n[0]);
    return;
  }
  if (c.Name == "press") {
    for (int key : n) {
      in.PressKey(key);
      s.KeysToRelease.push_back(key);
    }
  } else if (c.Name == "down" && !n.empty()) {
    // A key already held is not pressed a second time. The mask keeps the index within 0..255.
    if (!in.KeyHeld.test(n[0] & 255)) in.PressKey(n[0]);
  } else if (c.Name == "up" && !n.empty()) {
    in.ReleaseKey(n[0]);
  } else if (c.Name == "type") {
    // When characters are still queued, the new ones only join the end, so two "type" commands
    // keep their order and the pace of one character a frame.
    bool idle = s.CharsToType.empty();
    std::deque<int> chars = TypedText(c.Args);
    s.CharsToType.insert(s.CharsToType.end(), chars.begin(), chars.end());
    if (idle) TypeNextChar(s);  // the first character now, the rest one a frame
  } else if (c.Name == "mouse" && n.size() >= 2) {
    in.MouseX = n[0];
    in.MouseY = n[1];
  } else if (c.Name == "mousedown" && !n.empty()) {
    in.PressMouse(n[0]);
  } else if (c.Name == "mouseup" && !n.empty()) {
    in.ReleaseMouse(n[0]);
  } else if (c.Name == "click" && !n.empty()) {
    in.PressMouse(n[0]);
    s.ButtonsToRelease.push_back(n[0]);
  } else if (c.Name == "joy") {
    RunJoy(s, c);
  } else if (c.Name == "answer") {
    std::string a = Trim(c.Args);
    if (a == "yes") s.Answers.push_back(TQueuedAnswer::Yes);
    else if (a == "no") s.Answers.push_back(TQueuedAnswer::No);
    else if (a == "cancel") s.Answers.push_back(TQueuedAnswer::Cancel);
    else Warn(c, "unknown answer");
  } else if (c.Name == "choose") {
    s.Choices.push_back(Trim(c.Args));
  } else if (c.Name == "snap") {
    Snap(Trim(c.Args));
  } else if (c.Name == "end") {
    EndProgram(0);
  } else if (c.Name == "close") {
    WindowCloseRequested();
  } else {
    Warn(c, "unknown command");
  }
}

// Runs commands until one sets WaitLeft or the script is used up. Next has already moved past a
// command when it runs.
void RunDue(THeadlessSession& s) {
  while (s.WaitLeft == 0 && s.Next < s.Script.size()) Run(s, s.Script[s.Next++]);
}

// Pending releases and untyped characters count as unfinished, so a "press" on the last line still
// gets its release before the program ends.
bool Finished(const THeadlessSession& s) {
  return s.Next >= s.Script.size() && s.WaitLeft == 0 && s.KeysToRelease.empty() &&
         s.ButtonsToRelease.empty() && s.JoyButtonsToRelease.empty() && s.CharsToType.empty();
}
}  // namespace

std::vector<TScriptCommand> ParseScript(const std::string& text) {
  std::vector<TScriptCommand> commands;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t b = line.find_first_not_of(" \t");
    if (b == std::string::npos || line[b] == '#') continue;
    std::size_t e = line.find_first_of(" \t", b);
    TScriptCommand c;
    c.Name = line.substr(b, e == std::string::npos ? std::string::npos : e - b);
    c.Line = number;
    if (e != std::string::npos) {
      // Only the one separator after the name is dropped. "type" keeps further spaces and any '#'
      // as text, so "type  a#" types " a#"; other commands lose a '#' comment and outer blanks.
      std::string rest = line.substr(e + 1);
      if (c.Name != "type") rest = Trim(rest.substr(0, rest.find('#')));
      c.Args = rest;
    }
    commands.push_back(c);
  }
  return commands;
}

void StartScript(THeadlessSession& s) {
  // Set before the commands run, so that a ScriptFrame call from inside one of them would not
  // start the script again.
  s.Started = true;
  RunDue(s);
}

// Advances the script by one frame: releases what the last frame pressed, types a character,
// counts down the wait, then runs the commands now due. With "press 65", "wait 2", "snap a.png" in
// one batch, the next frame releases the key and leaves WaitLeft at 1; the frame after that
// reaches 0 and takes the snap.
void ScriptFrame(THeadlessSession& s) {
  if (!s.Started) StartScript(s);
  TInputState& in = InputState();
  for (int key : s.KeysToRelease) in.ReleaseKey(key);
  for (int button : s.ButtonsToRelease) in.ReleaseMouse(button);
  for (int button : s.JoyButtonsToRelease) SetScriptJoyButton(button, false);
  // Cleared before TypeNextChar and RunDue, which refill these lists; clearing later would lose
  // the new releases and leave keys held.
  s.KeysToRelease.clear();
  s.ButtonsToRelease.clear();
  s.JoyButtonsToRelease.clear();
  TypeNextChar(s);
  if (s.WaitLeft > 0) --s.WaitLeft;
  RunDue(s);
  if (s.HasScript && s.EndAtScriptEnd && Finished(s)) EndProgram(0);
}
