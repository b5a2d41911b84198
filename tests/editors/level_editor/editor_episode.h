#pragma once
// A small episode for the level editor, written into a folder: tile set
// "blocks" (40 tiles of 16 x 16, tile i drawn as sheet frame i in its own
// colour (frame 0 clear), edge tile 1, tiles 10-13 one tile group), an actor picture of 8
// cells (cell 0 clear: empty info cells show it), and map items 1 and 2 (actors), 5 (a target-cell template) and 6 (a
// level-entrance template of level 0).
#include <cstdint>
#include <string>

class TScratchDir;

constexpr int32_t kEdgeTile = 1;
constexpr int32_t kTargetTemplateItem = 5;
constexpr int32_t kLinkTemplateItem = 6;

// 0xRRGGBB of sheet frame i.
uint32_t FrameColor(int32_t frame);
// 0xRRGGBB of actor picture cell i.
uint32_t ActorColor(int32_t cell);

void WriteEditorEpisode(const TScratchDir& dir);
