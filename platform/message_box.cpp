// Modal message boxes. Headless runs answer questions from the script.
#include <SDL.h>

#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/latin1.h"
#include "platform/system.h"
#include "platform/window.h"

void ShowNotice(const std::string& text, bool serious) {
  if (IsHeadless()) {
    TranscriptLine(std::string(serious ? "warning " : "notice ") + TranscriptText(text));
    return;
  }
  Uint32 icon = serious ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
  // SDL wants UTF-8 and returns nonzero on failure. The temporary strings live until the whole
  // call ends, so their pointers stay valid during it.
  if (SDL_ShowSimpleMessageBox(icon, Latin1ToUtf8(AppTitle()).c_str(), Latin1ToUtf8(text).c_str(),
                               CurrentWindow()) != 0)
    PrintError(text);  // no way to show it: at least keep it visible
}

namespace {
// Uses up one queued answer per question, in order, so the script has to list its answers in the
// order the questions come up.
TAnswer HeadlessAnswer(const std::string& text) {
  EnsureScriptStarted();
  THeadlessSession& s = Session();
  if (s.Answers.empty()) {
    TranscriptLine("question " + TranscriptText(text) + " -> none");
    PrintError(text);
    // The lines below rely on this call not returning, because front() needs a non-empty queue.
    EndProgram(3);  // nobody will ever answer: never hang
  }
  TQueuedAnswer a = s.Answers.front();
  s.Answers.pop_front();
  TAnswer answer = a == TQueuedAnswer::Yes ? ANSWER_YES : a == TQueuedAnswer::No ? ANSWER_NO : ANSWER_CANCEL;
  const char* word = answer == ANSWER_YES ? "yes" : answer == ANSWER_NO ? "no" : "cancel";
  TranscriptLine("question " + TranscriptText(text) + " -> " + word);
  return answer;
}
}  // namespace

TAnswer AskYesNoCancel(const std::string& text) {
  if (IsHeadless()) return HeadlessAnswer(text);
  // The button ids are the TAnswer values, so the id SDL reports is cast straight back at the end.
  const SDL_MessageBoxButtonData buttons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, ANSWER_YES, "Yes"},
      {0, ANSWER_NO, "No"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, ANSWER_CANCEL, "Cancel"},
  };
  // These need names of their own: box stores bare pointers, which must stay valid until
  // SDL_ShowMessageBox returns.
  std::string title = Latin1ToUtf8(AppTitle());
  std::string message = Latin1ToUtf8(text);
  SDL_MessageBoxData box{};
  box.flags = SDL_MESSAGEBOX_WARNING;
  box.window = CurrentWindow();
  box.title = title.c_str();
  box.message = message.c_str();
  box.numbuttons = 3;
  box.buttons = buttons;
  int pressed = ANSWER_CANCEL;
  // A question that could not be shown counts as cancelled, not as a Yes.
  if (SDL_ShowMessageBox(&box, &pressed) != 0) {
    PrintError(text);
    return ANSWER_CANCEL;
  }
  return static_cast<TAnswer>(pressed);
}
