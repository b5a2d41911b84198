/*
 * Builds one game session on the first request and hands that same session to every later caller,
 * so whatever one input changes in it is still there for the next. The key script is separate and
 * has to be renewed for each input.
 */
#include "tests/fuzz/session_setup.h"

#include <memory>

#include "engine/media/resources.h"
#include "engine/media/sound.h"
#include "engine/screen/renderer.h"
#include "engine/startup/settings.h"
#include "engine/text/language.h"
#include "game/session/game.h"
#include "platform/filesystem.h"
#include "platform/graphics.h"
#include "platform/testing.h"
#include "tests/fuzz/fuzz_support.h"

namespace {
struct TSession {
  std::shared_ptr<TGraphics> Graphics;
  std::unique_ptr<TRenderer> Rend;
  std::unique_ptr<TNoiseMaker> Snd;
  std::unique_ptr<TRessourceManager> ResMan;
  TSettings Settings;
  std::unique_ptr<TGame> Game;
};
}  // namespace

TGame& FuzzGameSession() {
  // The static's initialiser runs only on the first call. The session is never deleted, so no
  // destructor of it runs at exit.
  static TSession* s = [] {
    StartLikeTheProgram();
    CreateDir("Saves");
    auto* session = new TSession;
    session->Settings.LoadLanguage("english");
    session->Graphics = OpenGraphics(320, 240, 0, 60);
    session->Rend = TRenderer::Create(-1, -1);
    session->Rend->LoadBasicFont(session->Settings.Language->BasicFont);
    session->Rend->LoadMenuFont(session->Settings.Language->MenuFont);
    session->Rend->LoadMenuTitleFont(session->Settings.Language->MenuTitleFont);
    session->Snd = TNoiseMaker::Create();
    session->ResMan = TRessourceManager::Create();
    // The game gets plain pointers to parts the session owns, so it is made last.
    session->Game = TGame::Create(&session->Settings, session->Rend.get(), session->ResMan.get(), session->Snd.get());
    return session;
  }();
  return *s->Game;
}

void AnswerDialogs() {
  RestartHeadlessSession("wait 1\npress 13\nwait 1\npress 13\nwait 1\npress 13\nwait 1\npress 13\n");
}
