/*
 * Runs the text viewer with the given settings until its main loop ends.
 */
#include "editors/text_viewer_mode.h"

#include "editors/text_viewer.h"

void RunTextViewerMode(TSettings& settings) { TTextViewer::Create(settings)->MainLoop(); }
