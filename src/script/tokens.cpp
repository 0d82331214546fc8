/*
 * Turns one script word into a number. EvalToken compares the first two characters with a fixed
 * list of forms and hands the rest of the word to the reader of that form; a word that matches
 * none is read as a plain decimal. Combined forms call EvalToken again, directly or through
 * TokenInt, so a depth counter shared by the nested calls bounds the recursion. Game variables are
 * read at the moment of the call.
 */
#include "script/tokens.h"

#include <cmath>
#include <string>

#include "frame/game_state.h"
#include "platform/numbers.h"
#include "platform/random.h"
#include "script/conditions.h"
#include "script/lookup.h"
#include "script/runners.h"

namespace {

// The number of EvalToken calls now active; back at 0 once the outermost one has returned.
int32_t gTokenDepth = 0;

// Counts one level of token nesting for as long as it lives.
class TokenDepth {
 public:
  TokenDepth() { ++gTokenDepth; }
  ~TokenDepth() { --gTokenDepth; }
  TokenDepth(const TokenDepth&) = delete;
  TokenDepth& operator=(const TokenDepth&) = delete;
  // The constructor counts its own level first, so 32 nested calls are evaluated and the 33rd
  // gives 0.
  bool TooDeep() const { return gTokenDepth > kMaxTokenDepth; }
};

// The "!" forms: F "!" KEY after the two leading characters. False when the
// second "!" is missing.
bool SplitBangForm(std::string_view rest, std::string_view& field, std::string_view& key) {
  // Cuts at the first '!', so only the second part may hold more of them: in "r!1!r!2!6" the upper
  // bound is "r!2!6", but in "r!r!1!3!6" the lower bound is just "r", which reads as 0.
  size_t bang = rest.find('!');
  if (bang == std::string_view::npos) return false;
  field = rest.substr(0, bang);
  key = rest.substr(bang + 1);
  return true;
}

float IntValue(int32_t v) { return static_cast<float>(v); }

float LocalValue(std::string_view rest) {
  // The number is a plain integer, not a token: "l-hx" asks for local 0. An index without an
  // element reads as 0.
  const int32_t* v = ElementAt(ScriptLocals, WordInt(rest));
  return v ? IntValue(*v) : 0.0f;
}

float WorldValue(std::string_view rest) {
  std::shared_ptr<WSType> progress = FindWorldProgress();
  if (!progress) return 0.0f;
  const int32_t* v = ElementAt(progress->GLOB, WordInt(rest));
  return v ? IntValue(*v) : 0.0f;
}

float RandomValue(std::string_view rest) {
  std::string_view low, high;
  if (!SplitBangForm(rest, low, high)) return 0.0f;
  // The upper bound is evaluated first: the order of draws is part of the rule.
  int32_t b = TokenInt(high);
  int32_t a = TokenInt(low);
  return IntValue(pf::Rand(a, b));
}

// The first enemy in list order with this tip answers. An unknown field name ends no search: the
// loop runs on and the result is 0.
float EnemyField(std::string_view rest) {
  std::string_view field, key;
  if (!SplitBangForm(rest, field, key)) return 0.0f;
  int32_t tip = WordInt(key);
  for (const auto& e : EnemyList) {
    if (e->tip != tip) continue;
    if (field == "x") return e->x;
    if (field == "y") return e->y;
    if (field == "hp") return IntValue(e->hp);
  }
  return 0.0f;
}

// The key is compared whole as a name here, not read as a number as for enemies.
float SubjectField(std::string_view rest) {
  std::string_view field, name;
  if (!SplitBangForm(rest, field, name)) return 0.0f;
  for (const auto& s : SubjectList) {
    if (s->name != name) continue;
    if (field == "x") return s->x;
    if (field == "y") return s->y;
    if (field == "hp") return IntValue(s->HP);
  }
  return 0.0f;
}

float UseField(std::string_view rest) {
  std::string_view field, name;
  if (!SplitBangForm(rest, field, name)) return 0.0f;
  for (const auto& u : UseList) {
    if (u->name != name) continue;
    if (field == "x") return u->x;
    if (field == "y") return u->y;
  }
  return 0.0f;
}

float WallField(std::string_view rest) {
  std::string_view field, name;
  if (!SplitBangForm(rest, field, name)) return 0.0f;
  for (const auto& w : WallList) {
    if (w->name != name) continue;
    if (field == "x") return w->x;
    if (field == "y") return w->y;
  }
  return 0.0f;
}

// The angle from the hero to the last looked-up position: 0 straight below,
// 90 to the right, -90 to the left, 180 above.
float AngleToLookup() {
  // The x difference goes in first, which puts angle 0 straight down: a point 10 to the right at
  // the hero's height gives ATan2D(10, 0) = 90.
  return pf::ATan2D(IntValue(XYX) - HeroX, IntValue(XYY) - HeroY);
}

// Reads two characters unchecked, so head must hold at least two; EvalToken sends shorter words
// away before calling it.
bool Is(std::string_view head, const char (&form)[3]) {
  return head[0] == form[0] && head[1] == form[1];
}

}  // namespace

int32_t TokenInt(std::string_view token) { return pf::ToInt(EvalToken(token)); }

namespace {

// A word's number starts at its first character; the platform's readers would
// pass over leading tabs, which make a script word no number.
bool StartsWithBlank(std::string_view word) {
  return !word.empty() && (word[0] == ' ' || word[0] == '\t');
}

}  // namespace

int32_t WordInt(std::string_view word) {
  return StartsWithBlank(word) ? 0 : pf::ParseLeadingInt(word);
}

float WordFloat(std::string_view word) {
  return StartsWithBlank(word) ? 0.0f : pf::ParseLeadingFloat(word);
}

float EvalToken(std::string_view token) {
  TokenDepth depth;
  if (depth.TooDeep()) return 0.0f;
  // A word of one character cannot hold a form: "7" is read as 7 here.
  if (token.size() < 2) return WordFloat(token);

  const std::string_view head = token.substr(0, 2);
  const std::string_view rest = token.substr(2);
  // The forms in the order of their precedence; the first match decides.
  if (Is(head, "l-")) return LocalValue(rest);
  if (Is(head, "g-")) return WorldValue(rest);
  // Forms without an operand ignore the rest of the word, so "rs" and "rs5" give the same value.
  if (Is(head, "rs")) return RoadSpeed;
  if (Is(head, "ds")) return IntValue(LastDistance);
  if (Is(head, "gy")) return IntValue(PlayerGoals);
  if (Is(head, "gn")) return IntValue(RivalGoals);
  if (Is(head, "r!")) return RandomValue(rest);
  if (Is(head, "e!")) return EnemyField(rest);
  if (Is(head, "s!")) return SubjectField(rest);
  if (Is(head, "u!")) return UseField(rest);
  if (Is(head, "w!")) return WallField(rest);
  // The rest is a token of its own: "a>hx-40" evaluates "hx-40", which with HeroX at 10 is -30,
  // and gives 30.
  if (Is(head, "a>")) return std::fabs(EvalToken(rest));
  if (Is(head, "sx")) return HeroSX;
  if (Is(head, "sy")) return HeroSY;
  if (Is(head, "dx")) return CameraX;
  if (Is(head, "dy")) return CameraY;
  if (Is(head, "ra")) return IntValue(Rating);
  // The offset is a plain integer with its sign: "hx-40" adds -40, and a bare "hx" adds 0.
  if (Is(head, "hx")) return HeroX + IntValue(WordInt(rest));
  if (Is(head, "hy")) return HeroY + IntValue(WordInt(rest));
  if (Is(head, "nx")) return HeroNSX;
  if (Is(head, "mx")) return IntValue(HeroMaxFrame);
  if (Is(head, "fr")) return HeroFrame;
  if (Is(head, "@m")) return IntValue(GameMinute);
  if (Is(head, "@h")) return IntValue(GameHour);
  if (Is(head, "xx")) return IntValue(XYX);
  if (Is(head, "yy")) return IntValue(XYY);
  if (Is(head, "tx")) return IntValue(ExitX);
  if (Is(head, "ty")) return IntValue(ExitY);
  if (Is(head, "bx")) return BValueX;
  if (Is(head, "by")) return BValueY;
  if (Is(head, ">x") || Is(head, ">y")) return 0.0f;
  if (Is(head, "ll")) return IntValue(LastLevel);
  if (Is(head, "lv")) return IntValue(LevelNumber);
  if (Is(head, "gl")) return IntValue(LastMapSign);
  if (Is(head, "th")) return AngleToLookup();
  // Scales the inner token to the screen: "x*100" with a UIScale of 0.5 gives 50.
  if (Is(head, "x*")) return EvalToken(rest) * UIScale;
  // Plain numbers such as "12" or "-3.5" arrive here because their first two characters match no
  // form.
  return WordFloat(token);
}
