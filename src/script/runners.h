// Script lines and the runners that feed them: the per-frame walk over the
// level's script blocks, the run of one block by its label, and the runners
// of script files (item, fairy, vehicle, named "bin" scripts and the cups).
//
// A line is cut into words at blanks (two blanks give an empty word); word 1
// names the statement, words 2 to 5 are its operands, later words are
// ignored. Nothing keeps a program counter between calls: a block runs from
// its first line in every frame, a file from its first line on every call.
// Script files are read from disk once and then run from memory.
//
// All runs share one skip counter, ScriptSkip: a false "if" sets it, and the
// lines after it are skipped up to the matching "end if". Every run sets it to
// 0 when it starts; a run started by a statement (entering an area, loading a
// level) leaves it as its last line left it, and the outer run goes on with
// that value.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The if/end-if skip counter: 0 runs lines, a positive value skips them.
extern int32_t ScriptSkip;
// The position of the fairy whose pick-up script runs (tokens "bx", "by").
extern float BValueX, BValueY;

// The result of one line.
struct ScriptResult {
  enum : int32_t {
    Continue = 0,  // go on
    Delete = 1,    // "delete": the block ends and is removed
    Yield = 2,     // "!": the block stops for this frame
  };
};

// Which vehicle script file runs.
struct VehicleScriptKind {
  enum : int32_t {
    Keyboard = 0,  // "_k.sss"
    Mouse = 1,     // "_m.sss"
    Always = 3,    // "_a.sss"
  };
};

// Lines longer than this are cut there.
inline constexpr size_t kMaxScriptLine = 64 * 1024;
// Runs started inside runs nest at most this deep; a deeper run does nothing.
inline constexpr int32_t kMaxScriptRunDepth = 8;

// Runs one line, or skips it while ScriptSkip is not 0 (then only counts the
// lines that begin with "if" and "end if"). Gives a ScriptResult.
int32_t RunScriptLine(std::string_view line);

// One pass over the level's script blocks (not "init" and "art"); only while
// the screen is "game". A block ends at "!", at "delete" (and is removed) and
// after a line that changed the screen. Always 0.
int32_t RunLevelScripts();

// Runs lines 2 to 24 of the first block with that label. Always 0.
int32_t RunNamedScript(std::string_view label);

// The file "world\<folder>\item\<id>.sss": 1 when a line gave a non-zero
// result (the item is taken), else 0. Also stops when the screen leaves "game".
int32_t RunItemScript(int32_t id);
// The fairy script "world\<folder>\bin\q.sss", with BValueX/BValueY set to
// the fairy's position; stops when the screen leaves "game". Always 0.
int32_t RunQScript(int32_t x, int32_t y);
// "world\<folder>\veh\<vehicle>_k.sss", "_m.sss" or "_a.sss" by kind (other
// kinds run no file); the whole file runs. Always 0.
int32_t RunVehicleScript(int32_t vehicle, int32_t kind);
// "world\<folder>\bin\<name>.sss"; the whole file runs. Always 0.
int32_t RunBinScript(std::string_view name);

// Script files are read once, on first use, and kept as lines; a file missing
// then stays missing. This forgets them all, so that the next runs read the
// files anew (loading a world does it).
int32_t ForgetScriptFiles();

// Resets the skills to their values without cups, then runs "cup\<i>.sss" of
// every owned cup i from 1 to 25, in that order. Always 0.
int32_t ApplyCupSkills();
// The lines of cup n's file "cup\<n>.sss" as the cup scripts read them (a
// line ends at a line feed; carriage returns are dropped); nothing when it is
// not a file.
std::optional<std::vector<std::string>> ReadCupFileLines(int32_t cup);
