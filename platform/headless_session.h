#pragma once
// Internal: the state of a headless run (virtual clock, script, queued
// answers, transcript) and the script runner working on it.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

struct TScriptCommand {
  std::string Name;
  std::string Args;  // the rest of the line; for "type" exactly as written
  int Line = 0;
};

// One command a line; "#" starts a comment (except in the text of "type").
std::vector<TScriptCommand> ParseScript(const std::string& text);

enum class TQueuedAnswer { Yes, No, Cancel };

struct THeadlessSession {
  std::int64_t Clock = 0;  // virtual milliseconds
  int PollsThisFrame = 0;  // input polls since the last frame boundary

  bool HasScript = false;
  bool Started = false;
  bool EndAtScriptEnd = true;
  std::vector<TScriptCommand> Script;
  std::size_t Next = 0;
  int WaitLeft = 0;
  std::vector<int> KeysToRelease;     // pressed this frame, up on the next
  std::vector<int> ButtonsToRelease;  // clicked this frame
  std::vector<int> JoyButtonsToRelease;
  std::deque<int> CharsToType;        // one a frame

  std::deque<TQueuedAnswer> Answers;
  std::deque<std::string> Choices;

  std::string FixedDate;  // "YYYY-MM-DD HH:MM:SS" or ""
  std::vector<std::string> Transcript;
  std::FILE* TranscriptFile = nullptr;
  bool ExitWritten = false;
};

THeadlessSession& Session();

// In headless runs: starts the script unless it has started.
void EnsureScriptStarted();

// Runs the commands before the first "wait" once, before any input is read.
void StartScript(THeadlessSession& s);
// One frame boundary: releases last frame's presses, types the next
// character, counts down the wait and runs the commands that are due.
void ScriptFrame(THeadlessSession& s);
