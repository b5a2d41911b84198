#pragma once
// The loop of a mode whose real loop does not exist yet: the application
// title in a message box, frame after frame, until Esc.
class TRenderer;

void ShowTitleUntilEsc(TRenderer& rend);
