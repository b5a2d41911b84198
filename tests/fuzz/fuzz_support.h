#pragma once
// What every fuzz target shares: the input as a stream or a file, and the
// program's own start-up (headless, game constants, embedded files) so the
// loaders run exactly as in the game.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/stream.h"

// Headless, in the episode's folder (TARNOVEX_FUZZ_DATA, the folder that holds
// Data/), with the game constants read and the embedded files registered.
// Safe to call more than once.
void StartLikeTheProgram();

// A folder of this process's own; made on first use, emptied by nobody.
const std::string& ScratchDir();

// Writes the bytes to the file at path (created or truncated).
void WriteBytes(const std::string& path, const std::uint8_t* data, std::size_t size);

// Writes the input to ScratchDir()/name and returns that path.
std::string WriteScratchFile(const std::string& name, const std::uint8_t* data, std::size_t size);

TStreamPtr InputStream(const std::uint8_t* data, std::size_t size);

// Stops the run when a property the loaders promise does not hold.
void Require(bool condition, const char* what);

// A level block's claimed cells: its width times its height, the two
// big-endian ints at `block`; 0 when fewer than 8 bytes are left. Layers left
// out of the block's mask take no bytes, so only such a block can claim a
// level far larger than the input.
std::int64_t ClaimedCells(const std::uint8_t* block, std::size_t size);
// A level of empty layers past this reads as a small one does and only takes
// longer to clear (the largest, half a second under the sanitizers): the
// level targets skip them, the level tests read the largest.
constexpr std::int64_t kMostFuzzedCells = 1 << 20;
