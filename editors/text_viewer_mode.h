#pragma once
// The text-viewer mode, started by the program entry.
class TSettings;

void RunTextViewerMode(TSettings& settings);
