#include "script/runners.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/game_state.h"
#include "platform/files.h"
#include "script/statements.h"

int32_t ScriptSkip = 0;
float BValueX = 0.0f;
float BValueY = 0.0f;

namespace {

int32_t gRunDepth = 0;

// Whether one more run may start inside the runs in progress.
bool RunDepthLeft() { return gRunDepth < kMaxScriptRunDepth; }

// Holds one level of run nesting while it lives; refuses (and says so on one
// line) when the runs already nest as deep as allowed.
class RunDepth {
 public:
  RunDepth() : entered_(RunDepthLeft()) {
    if (entered_) {
      ++gRunDepth;
    } else {
      std::fprintf(stderr, "Script runs nest deeper than %d; the inner run is skipped.\n",
                   static_cast<int>(kMaxScriptRunDepth));
    }
  }
  ~RunDepth() {
    if (entered_) --gRunDepth;
  }
  RunDepth(const RunDepth&) = delete;
  RunDepth& operator=(const RunDepth&) = delete;
  bool Entered() const { return entered_; }

 private:
  bool entered_;
};

bool IsGameScreen() { return ScreenName == "game"; }

void EmptyBlock(SCType& block) {
  for (std::string& s : block.name) s.clear();
}

// Ends a block for good: its strings are emptied and it leaves ScriptList.
void DeleteBlock(const std::shared_ptr<SCType>& block) {
  EmptyBlock(*block);
  ScriptList.Remove(block);
}

// "world\" + the current world's folder; nothing when no world is loaded.
std::optional<std::string> WorldFolderPath() {
  const auto* row = ElementAt(WorldTable, CurrentWorld);
  if (row == nullptr) return std::nullopt;
  return "world\\" + (*row)[0];
}

// The lines of a script file, as the runners take them.
using ScriptLines = std::vector<std::string>;

// Script files by path, read on first use and kept until the world is loaded
// again; a file that was missing stays missing (a null entry).
std::map<std::string, std::shared_ptr<const ScriptLines>, std::less<>> gScriptFiles;

// When a file runner stops before the end of its file.
enum class StopRule {
  Never,       // the whole file runs; "delete" and "!" do nothing
  ScreenLeft,  // after any line that left the screen "game"
  Item,        // at a non-zero result (the file gives 1), or when the screen left "game"
};

// The line of a script file that starts at pos, up to its line feed, with
// its carriage returns dropped; every other byte (a zero byte too) belongs to
// the line. Moves pos past the line feed.
std::string NextFileLine(const pf::Bytes& bytes, size_t& pos) {
  std::string line;
  while (pos < bytes.size()) {
    const char c = static_cast<char>(bytes[pos++]);
    if (c == '\n') break;
    if (c != '\r') line += c;
  }
  return line;
}

// Every line of the file as it stands.
ScriptLines SplitScriptFile(const pf::Bytes& bytes) {
  ScriptLines lines;
  size_t pos = 0;
  while (pos < bytes.size()) lines.push_back(NextFileLine(bytes, pos));
  return lines;
}

// The lines of the script file at that path; nothing when no regular file
// had that path when it was first asked for.
std::shared_ptr<const ScriptLines> ReadScriptFile(const std::string& path) {
  auto found = gScriptFiles.find(path);
  if (found != gScriptFiles.end()) return found->second;
  std::shared_ptr<const ScriptLines> lines;
  if (pf::GetFileType(path) == pf::FileType::File) {
    if (std::optional<pf::Bytes> bytes = pf::ReadWholeFile(path))
      lines = std::make_shared<const ScriptLines>(SplitScriptFile(*bytes));
  }
  gScriptFiles.emplace(path, lines);
  return lines;
}

// Runs the lines of a script file under the stop rule; 1 only when the item
// rule stopped at a non-zero result.
// The lines are shared: a run keeps them even if a statement loads another
// world on the way.
int32_t RunFileLines(const std::shared_ptr<const ScriptLines>& lines, StopRule rule) {
  RunDepth depth;
  if (!depth.Entered()) return 0;
  ScriptSkip = 0;
  std::string run;
  for (const std::string& line : *lines) {
    // Cut to the longest line a run takes, and ended by a blank as the word
    // splitter wants it.
    run.assign(line, 0, kMaxScriptLine);
    if (run.empty() || run.back() != ' ') run += ' ';
    const int32_t result = RunScriptLine(run);
    switch (rule) {
      case StopRule::Never:
        break;
      case StopRule::ScreenLeft:
        if (!IsGameScreen()) return 0;
        break;
      case StopRule::Item:
        if (result != ScriptResult::Continue) return 1;
        if (!IsGameScreen()) return 0;
        break;
    }
  }
  return 0;
}

std::string CupFilePath(int32_t cup) { return "cup\\" + std::to_string(cup) + ".sss"; }

int32_t RunWorldFile(const std::string& relative, StopRule rule) {
  std::optional<std::string> folder = WorldFolderPath();
  if (!folder) return 0;
  std::shared_ptr<const ScriptLines> lines = ReadScriptFile(*folder + relative);
  if (!lines) return 0;
  return RunFileLines(lines, rule);
}

}  // namespace

int32_t RunScriptLine(std::string_view line) {
  // An empty line (most of a block's 24) does nothing, skipped or not.
  if (line.empty()) return ScriptResult::Continue;
  if (line.size() > kMaxScriptLine) line = line.substr(0, kMaxScriptLine);
  if (ScriptSkip != 0) {
    // Only the nesting is followed; nothing of the line runs.
    if (line.starts_with("if") && ScriptSkip < std::numeric_limits<int32_t>::max()) ++ScriptSkip;
    if (line.starts_with("end if")) --ScriptSkip;
    return ScriptResult::Continue;
  }
  // Words 1 to 5 look into a copy of the line: the statement may change the
  // text the line came from. Most lines fit the copy on the stack.
  std::array<char, 256> nearCopy;
  std::string farCopy;
  std::string_view text;
  if (line.size() <= nearCopy.size()) {
    std::copy(line.begin(), line.end(), nearCopy.begin());
    text = std::string_view(nearCopy.data(), line.size());
  } else {
    farCopy.assign(line);
    text = farCopy;
  }
  std::array<std::string_view, 5> words;
  size_t start = 0;
  for (std::string_view& word : words) {
    if (start > text.size()) break;
    const size_t blank = text.find(' ', start);
    if (blank == std::string_view::npos) {
      word = text.substr(start);
      break;
    }
    word = text.substr(start, blank - start);
    start = blank + 1;
  }
  return ExecStatement(words[0], words[1], words[2], words[3], words[4]);
}

int32_t RunLevelScripts() {
  if (!IsGameScreen()) return 0;
  RunDepth depth;
  if (!depth.Entered()) return 0;
  // The walk holds the block it stands on; a level load that empties the
  // list ends the walk after the current block.
  for (const std::shared_ptr<SCType>& block : ScriptList) {
    const std::string& label = block->name[0];
    if (label == "init" || label == "art") continue;
    ScriptSkip = 0;
    for (size_t i = 1; i < block->name.size(); ++i) {
      const int32_t result = RunScriptLine(block->name[i]);
      if (result == ScriptResult::Delete) {
        DeleteBlock(block);
        break;
      }
      if (result == ScriptResult::Yield) break;
      if (!IsGameScreen()) break;
    }
  }
  return 0;
}

int32_t RunNamedScript(std::string_view label) {
  std::shared_ptr<SCType> block;
  for (const std::shared_ptr<SCType>& b : ScriptList) {
    if (b->name[0] == label) {
      block = b;
      break;
    }
  }
  if (!block) return 0;
  RunDepth depth;
  if (!depth.Entered()) return 0;
  ScriptSkip = 0;
  for (size_t i = 2; i < block->name.size(); ++i) {
    const int32_t result = RunScriptLine(block->name[i]);
    if (result == ScriptResult::Delete) {
      DeleteBlock(block);
      return 0;
    }
    if (result == ScriptResult::Yield) return 0;
    if (ScreenName == "cutscene") return 0;
  }
  return 0;
}

int32_t RunItemScript(int32_t id) {
  return RunWorldFile("\\item\\" + std::to_string(id) + ".sss", StopRule::Item);
}

int32_t RunQScript(int32_t x, int32_t y) {
  std::optional<std::string> folder = WorldFolderPath();
  if (!folder) return 0;
  std::shared_ptr<const ScriptLines> lines = ReadScriptFile(*folder + "\\bin\\q.sss");
  if (!lines) return 0;
  // A run refused for its depth does nothing: the position stays as well.
  if (RunDepthLeft()) {
    BValueX = static_cast<float>(x);
    BValueY = static_cast<float>(y);
  }
  RunFileLines(lines, StopRule::ScreenLeft);
  return 0;
}

int32_t RunVehicleScript(int32_t vehicle, int32_t kind) {
  const char* ending = nullptr;
  switch (kind) {
    case VehicleScriptKind::Keyboard: ending = "_k.sss"; break;
    case VehicleScriptKind::Mouse: ending = "_m.sss"; break;
    case VehicleScriptKind::Always: ending = "_a.sss"; break;
    default: return 0;
  }
  RunWorldFile("\\veh\\" + std::to_string(vehicle) + ending, StopRule::Never);
  return 0;
}

int32_t RunBinScript(std::string_view name) {
  RunWorldFile("\\bin\\" + std::string(name) + ".sss", StopRule::Never);
  return 0;
}

int32_t ApplyCupSkills() {
  {
    // A refused run changes nothing, the skills included.
    RunDepth depth;
    if (!depth.Entered()) return 0;
  }
  // The skills without cups; the cup scripts raise them again.
  MaxOxygen = 900;
  SkillDoubleJump = 0;
  SkillAbyss = 0;
  SkillChi = 0;
  SkillEye = 0;
  SkillShield = 0;
  SkillKungFu = 1;
  HeroJumpSpeed = 6.0f;
  HeroMaxSpeed = 1.64f;
  SkillNinja = 0;
  SkillFallMaster = 0;
  for (int32_t i = 1; i <= 25; ++i) {
    if (Cups[static_cast<size_t>(i)] == 0) continue;
    if (std::shared_ptr<const ScriptLines> lines = ReadScriptFile(CupFilePath(i)))
      RunFileLines(lines, StopRule::Never);
  }
  return 0;
}

int32_t ForgetScriptFiles() {
  gScriptFiles.clear();
  return 0;
}

std::optional<std::vector<std::string>> ReadCupFileLines(int32_t cup) {
  std::shared_ptr<const ScriptLines> lines = ReadScriptFile(CupFilePath(cup));
  if (!lines) return std::nullopt;
  return *lines;
}
