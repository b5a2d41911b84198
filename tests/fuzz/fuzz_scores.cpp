// "scores.dat": any bytes give a table or are refused; a table that reads
// writes a file that reads back to the same rows.
#include "game/session/high_score_list.h"
#include "platform/stream.h"
#include "tests/fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  THighScoreList list;
  if (!list.ReadFrom(InputStream(data, size))) return 0;
  auto out = CreateMemoryStream();
  list.WriteTo(out);
  THighScoreList again;
  Require(again.ReadFrom(OpenMemoryStream(out->Data().data(), out->Data().size())),
          "a table that was read writes a file that reads back");
  Require(again.Entries.size() == list.Entries.size(), "the table keeps its rows");
  for (std::size_t i = 0; i < list.Entries.size(); ++i)
    Require(again.Entries[i]->Name == list.Entries[i]->Name && again.Entries[i]->Score == list.Entries[i]->Score,
            "every row reads back as written");
  return 0;
}
