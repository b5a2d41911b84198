#pragma once
// The game mode, started by the program entry.
class TSettings;

void RunGameMode(TSettings& settings, bool skipEngineIntro);
