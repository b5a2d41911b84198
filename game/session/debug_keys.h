#pragma once
// The debug chord and the debug keys, asked in their table order.

// Shift, Backspace and D held together switch debug mode on: keys no game
// input uses, which a player does not hold by accident.
bool DebugChordHeld();

// The first debug key hit in table order (G C F F2 F3 B N M O Z S I R E),
// its hit consumed; the later keys keep their hits for a later frame. 0 when
// none was hit.
int FirstDebugKeyHit();
