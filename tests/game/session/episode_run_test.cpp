// The real program plays the sample episode from its world map through the
// glade, the caverns, the keep and the ridge to the campaign's end, at normal
// skill with god mode off, driven by a script worked out level by level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/pixmap.h"
#include "tests/support/run_program.h"
#include "tests/support/scratch_dir.h"

namespace fs = std::filesystem;

namespace {

// Keys: 37-40 arrows, 162 left Ctrl (jump), 32 Space (shoot; on the world
// map it enters the level under the hero).
const char* const kEpisodeScript = R"(# the menu: NEW GAME, the normal skill
wait 5
press 13
wait 5
press 40
wait 3
press 13
wait 60
# world map: to the glade
wait 40
down 39
down 38
wait 12
up 39
wait 14
up 38
press 32
wait 60
# glade: after the red wubblet, hop onto the platform as it comes back, and from there over the spikes to the block
wait 44
down 39
wait 100
up 39
down 162
wait 20
up 162
wait 45
down 39
wait 13
down 162
wait 20
up 162
wait 70
# onto the block
down 162
wait 20
up 162
wait 61
up 39
wait 2
# up to the gem's platform
down 162
wait 20
up 162
wait 30
# down the slope; shoot the slug from its foot
down 39
wait 52
up 39
wait 2
press 32
wait 30
# to the lever, pull it
down 39
wait 53
up 39
wait 2
down 38
wait 4
up 38
wait 30
# the gem goes in on the way; shoot the two crates, out
down 39
wait 80
up 39
wait 2
press 32
wait 30
press 32
wait 30
down 39
wait 100
# world map: down to the path, right past the cleared rubble, up to the caverns
wait 60
down 40
wait 12
up 40
down 39
wait 76
up 39
down 38
wait 58
up 38
press 32
wait 100
# caverns: left down the slope, jump onto the floor switch: the bridge
wait 20
down 37
wait 40
up 37
wait 10
down 162
wait 3
up 162
wait 60
# left over the bridge, jump the wubblet, up through the lower door
down 37
wait 35
down 162
wait 20
up 162
wait 24
up 37
wait 2
down 38
wait 4
up 38
wait 80
# left over the hill and up the ramp; on the platform drop through to the
# floor, under the grumpcap that bounced up onto the platform, on to the pole
down 37
wait 141
up 37
down 40
wait 3
down 162
wait 3
up 162
up 40
wait 30
down 37
wait 150
up 37
# down the pole to the lower room; jump left over the crate and out
down 40
wait 70
up 40
wait 2
down 37
down 162
wait 20
up 162
wait 100
up 37
# world map: down to the path, right over the new bridge, up to the keep
wait 60
down 40
wait 20
up 40
down 39
wait 90
up 39
down 38
wait 44
up 38
press 32
wait 100
# keep: right under the ceiling switch, bump it: the first gate opens
wait 20
down 39
wait 158
up 39
down 162
wait 10
up 162
wait 14
# under the grumpcap bouncing on the low platform, up beside it
down 39
wait 30
up 39
down 162
down 39
wait 4
up 39
wait 30
up 162
wait 30
# up to the high platform: the yellow gem; down, back onto its socket
down 162
down 39
wait 6
up 39
wait 30
up 162
wait 20
down 39
wait 30
up 39
wait 40
down 37
wait 16
up 37
wait 40
# the yellow gate opens; jump straight up while the blue wubblet passes under
down 162
wait 20
up 162
wait 40
# into the next room; shoot the wubb on its ramp
down 39
wait 18
up 39
press 32
wait 30
# up the ramp: the ammo, the blue gem beyond the platform; back onto its socket
down 39
wait 90
up 39
wait 30
down 37
wait 8
up 37
wait 40
# the green gate is open: face right, shoot the clone coming in
wait 36
down 39
wait 1
up 39
wait 2
press 32
# the Warden and the wubb come back: four shots stun them both
wait 165
press 32
wait 15
press 32
wait 15
press 32
wait 15
press 32
wait 60
# onto the low platform, past the stunned pair
down 39
wait 24
up 39
down 162
down 39
wait 14
up 39
wait 30
up 162
wait 40
# over the grumpcap onto the middle platform: the keg
down 162
down 39
wait 30
up 39
wait 30
up 162
wait 40
# up past the high platform: the green gem; down beside its socket, onto it
down 162
down 39
wait 6
up 39
wait 30
up 162
wait 20
down 39
wait 40
up 39
wait 30
down 37
wait 10
up 37
wait 40
# through the last gate and out
down 39
wait 60
up 39
wait 100
# world map: down the cleared path to the ridge
wait 60
down 40
wait 100
up 40
press 32
wait 100
# ridge: shoot the slug, then the two wubbs coming down the hill
wait 10
press 32
wait 36
press 32
wait 20
press 32
wait 30
# over the hill; a short hop from its far slope onto the first plank
down 39
wait 192
down 162
wait 1
up 162
wait 44
up 39
wait 20
# up onto the second plank
down 162
down 39
wait 16
up 39
up 162
wait 40
# over the spikes onto the block, beside its wubblet
wait 0
down 162
down 39
wait 20
up 39
up 162
wait 50
# off the block to the floor, onto the pole; climb to its top, jump onto the shelf
down 39
wait 40
up 39
wait 2
down 39
wait 4
up 39
down 38
wait 120
up 38
wait 2
down 39
down 162
wait 20
up 162
wait 30
# along the shelf to the lever: the gate below opens
wait 37
up 39
wait 2
down 38
wait 4
up 38
wait 40
# through the door on the shelf, down into the hollow beside the grumpcap;
# shoot the red wubblet that would push the hero into it, and out
down 39
wait 20
up 39
wait 2
down 38
wait 4
up 38
wait 68
press 32
wait 30
down 39
wait 120
up 39
wait 100
# the campaign is over: its end text, the high-score table, then quit
wait 100
snap finale.png
press 27
wait 60
type TESTER\n
wait 60
press 27
wait 5
press 89
wait 5
)";

// Each search resumes one character after the last match's start, so overlapping matches count
// too: "aa" is found twice in "aaa". The text sought must not be empty, as an empty one matches at
// every position.
size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

}  // namespace

// The script is only keys and waits and gets no answer from the game. A change to the hero's
// speed, an enemy's path or a level's layout therefore throws off every step after it, and shows
// here as a missing level line or a wrong picture rather than at the step that went astray.
TEST(EpisodeRun, TheSampleEpisodeIsPlayedFromTheWorldMapToItsEnd) {
  TScratchDir dir;
  CopySampleEpisode(dir.Path);
  // The script's first keys are meant for the menu, so the intro has to be skipped. Its snapshot
  // and the program's log both end up in the scratch folder, where the checks below read them.
  const TRunResult r = RunTarnovex(dir.Path, {"-skipintro"}, kEpisodeScript);
  const std::string log = dir.Read("log.txt");
  // Stops here on a failed run, as the log and the picture would then only add follow-up failures.
  // The transcript is printed to show how far the script came.
  ASSERT_EQ(r.ExitCode, 0) << r.Transcript;

  // Every level in the order the world map opens them; the world map is
  // held while they play, and only the glade is read again later, by the
  // title's demo cycle.
  size_t at = 0;
  for (const char* level : {"worldmap", "glade", "caverns", "keep", "ridge"}) {
    // The closing OK is part of the text, so a level whose reading was begun but failed does not
    // count.
    const std::string line = std::string("Reading file \"Data/Levels/") + level + ".map\" ... OK";
    // Exactly one reading also means that the hero did not die and try again there, since a
    // restart reads the level's file anew. The glade is exempt and only has to be found in its
    // place. The std::string makes this compare the letters, not two pointers.
    if (std::string(level) != "glade") {
      EXPECT_EQ(Count(log, line), 1u) << line << "\n" << log;
    }
    // The search starts at the previous level's line, which is what checks the order: with the
    // caverns at 900 and the keep only at 500, the keep would not be found. Starting on that line
    // rather than after it does no harm, as each level's line has a different name in it.
    at = log.find(line, at);
    // Must stop the test, because a failed find leaves no position for the next level to search
    // from.
    ASSERT_NE(at, std::string::npos) << line << "\n" << log;
  }
  // Here at is still the start of the ridge's line, so the same words logged for an earlier level
  // do not satisfy this.
  EXPECT_NE(log.find("Level-Loop nach ", at), std::string::npos);

  // Leaving the ridge ended the campaign: its end text, on the text view's
  // dark red inside the yellow frame.
  auto finale = LoadPixmap(dir.File("finale.png"));
  // The pointer is read through below, so a missing picture has to end the test here.
  ASSERT_NE(finale, nullptr) << r.Transcript;
  // The mask drops the top byte and keeps red, green and blue: 0xFCFC54 is 252, 252, 84. The point
  // 4 pixels in from the top left corner lies on the frame.
  EXPECT_EQ(finale->ReadPixel(4, 4) & 0xFFFFFF, 0xFCFC54u);
  // This point and the next one need bare background, so an end text with a letter over either of
  // them would fail the check.
  EXPECT_EQ(finale->ReadPixel(320, 400) & 0xFFFFFF, 0xA80000u);
  EXPECT_EQ(finale->ReadPixel(100, 300) & 0xFFFFFF, 0xA80000u);
}
