#pragma once
// A game session as the front end makes it (headless renderer, sound player,
// resource cache, English language), for the targets that load saves and demos.
class TGame;

// Made once; lives for the whole run.
TGame& FuzzGameSession();

// Before each input: a fresh script that answers a few message boxes and
// questions (each waits for a key), so no input can stop the run.
void AnswerDialogs();
