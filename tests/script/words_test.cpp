// The statement and condition tables hold exactly the words of the language.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "script/conditions.h"
#include "script/statements.h"

namespace {

// The statement words for the global variables, the hero and the control
// words.
const std::vector<std::string_view> kVariableStatementWords = {
    "if", "delete", "!", "/", "hit-up", "fairy", "jump-form", "auto-left", "auto-right",
    "auto-up", "auto-down", "auto-hit", "hero-keys", "hero-hide", "hero-x", "hero-y",
    "hero-sx", "hero-sy", "hero-nsx", "hero-hp", "hero-zahvat", "hero-frame", "hero-act",
    "hero-dir", "hero-ice", "hero-star", "hero-chi", "hero-stop", "get-bag", "ticket", "gold",
    "life", "cup", "great", "score", "rating", "curr-hp", "last-way", "last-level",
    "quest-mode", "back-mode", "road-speed", "snow", "rain", "fall-master", "ninja",
    "mich-jump", "mich-speed", "kung-fu", "shield", "eye-skill", "chi-skill", "abbyss",
    "d-jump", "max-oxid", "oxid", "water", "water-level", "wave-power", "know", "tv-mode",
    "game-min", "game-hour", "train", "lift", "back-sx", "back-sy"};

// The enemy, boss and subject words.
const std::vector<std::string_view> kActorStatementWords = {
    "boss-name", "boss-place", "boss-max", "enem-tele", "enem-hide", "enem-eye", "enem-ai",
    "enem-hp", "all-enem-hp", "enem-shot", "enem-coll", "enem-tip", "enem-dir", "all-enem-dir",
    "enem-frame", "enem-del", "all-enem-del", "enem-freeze", "enem-new", "enem-on-num",
    "all-enem-on-num", "enem-all-move", "enem-move", "subj-mix", "subj-plane", "subj-init",
    "subj-scale", "subj-ignore", "subj-tele", "subj-follow", "subj-frame", "subj-hide",
    "subj-ai", "subj-hp", "subj-shot", "subj-tohero", "subj-coll", "subj-anim", "subj-animsp",
    "subj-animtip", "subj-draw", "subj-dir", "subj-mass", "subj-maxs", "subj-del", "subj-new",
    "subj-on-num", "all-subj-on-num", "subj-all-move", "subj-ang", "subj-move", "subj-x",
    "subj-y", "subj-backdraw"};

// The item, wall, back-tile, particle, group, mover and lookup words.
const std::vector<std::string_view> kObjectStatementWords = {
    "use-hide", "use-id", "use-fall", "use-tele", "use-del", "use-on-num", "all-use-on-num",
    "use-all-move", "use-move", "use-new", "use-area-del", "wall-hide", "wall-id", "wall-tele",
    "wall-del", "wall-fall", "wall-on-num", "all-wall-on-num", "wall-move", "wall-all-move",
    "back-del", "back-new", "back-on-num", "all-back-on-num", "back-all-move", "back-move",
    "part-del", "part-new-trig", "part-new", "part-shot", "part-all-move", "part-move",
    "all-on-num", "speed-on", "move-on", "get-xy", "dist"};

// The drawing, text and flow words.
const std::vector<std::string_view> kDrawingStatementWords = {
    "set-scale", "set-ang", "draw-subj", "draw-text", "draw-pro", "draw-enem", "draw-lib3",
    "draw-anim-lib3", "draw-packitem", "draw-pfx", "draw-cup", "draw-lock", "draw-keyz",
    "draw-superitem", "draw-bagage", "mouse-rotate", "mouse-walk", "hit-talk", "talk", "text",
    "talk-pause", "area-text", "q-name1", "q-name2", "q-name", "scene", "help", "load-lvl",
    "pelmo-run", "vehicle", "vehicle-on", "v-drawhero", "end-show", "hero-tele", "music",
    "sound", "isle-open", "isle-close", "quake"};

// Kept apart from the statement words because the two tables are independent: "gold" and "dist"
// are in both, while "hero-jump" is only a condition. The order here is free, since the comparison
// sorts a copy, but a word listed twice would break the match with the table.
const std::vector<std::string_view> kConditionWords = {
    // game variables
    "dist", "fairy", "jump-form", "auto-left", "auto-right", "auto-up", "auto-down", "auto-hit",
    "hero-hide", "hero-x", "hero-y", "hero-sx", "hero-sy", "hero-nsx", "hero-hp", "get-bag",
    "hero-ice", "hero-star", "hero-chi", "hero-zahvat", "hero-frame", "hero-dir", "hero-act",
    "hero-jump", "hero-d-jump", "hero-coll", "hero-door", "ticket", "gold", "life", "score",
    "rating", "area", "last-way", "last-level", "level", "vehicle", "v-drawhero", "v-hero-x",
    "v-hero-y", "snow", "rain", "kung-fu", "shield", "eye-skill", "chi-skill", "abbyss",
    "d-jump", "max-oxid", "oxid", "water", "water-level", "wave-power", "tv-mode", "game-min",
    "game-hour", "quake", "train", "lift", "back-sx", "back-sy",
    // operator one word later
    "great", "back-mode", "road-speed",
    // texts
    "quest-mode", "know", "area-text",
    // array elements
    "hero-keys", "cup", "boss-place", "scene", "move-on", "isle",
    // fields of named objects
    "enem-hp", "enem-frame", "enem-on-num", "enem-x", "enem-y", "subj-scale-x", "subj-scale-y",
    "subj-ignore", "subj-hide", "subj-follow", "subj-ai", "subj-hp", "subj-shot", "subj-tohero",
    "subj-frame", "subj-coll", "subj-animsp", "subj-animtip", "subj-dir", "subj-mass",
    "subj-maxs", "subj-on-num", "subj-ang", "subj-x", "subj-y", "subj-backdraw", "use-hide",
    "use-id", "use-on-num", "wall-hide", "wall-id", "wall-x", "wall-y", "wall-on-num",
    "back-on-num",
    // counts
    "enem-kol", "enem-all", "subj-kol", "subj-area", "subj-all", "use-kol-tip", "use-kol",
    "use-all", "use-area", "wall-kol-tip", "wall-kol-name", "wall-all", "wall-area", "back-kol",
    "part-kol",
    // input and touches
    "mouse-hit", "mouse-down", "key-enter", "key-escape", "key-jump", "key-use", "key-left",
    "key-right", "down-jump", "down-use", "down-left", "down-right", "hit-use", "hit-coll",
    "hero-no-stop", "hero-stop", "map-sign", "yes-no"};

// Pins the sizes of the lists above, so a word dropped from a list and from its table at the same
// time still fails a test. Adding a word to the language means changing the list, the table and
// the count here together. The actor and object counts add up to 54 + 37 = 91, the same number of
// rows that the operand limits test expects, so a change to either family touches that test as
// well.
TEST(ScriptWords, ListsAreComplete) {
  EXPECT_EQ(kActorStatementWords.size(), 54u);
  EXPECT_EQ(kObjectStatementWords.size(), 37u);
  // The variable and drawing lists have no counts of their own; they are held through the total,
  // which leaves 197 - 91 = 106 words for the two together.
  EXPECT_EQ(kVariableStatementWords.size() + kActorStatementWords.size() +
                kObjectStatementWords.size() + kDrawingStatementWords.size(),
            197u);
  EXPECT_EQ(kConditionWords.size(), 141u);
}

// Joins the four lists into one and compares it with the table in both directions: a listed word
// without a row fails, and so does a row whose word is not listed.
TEST(ScriptWords, StatementTablesHoldExactlyTheWordsOfTheLanguage) {
  std::vector<std::string_view> expected = kVariableStatementWords;
  for (const auto* family : {&kActorStatementWords, &kObjectStatementWords, &kDrawingStatementWords})
    expected.insert(expected.end(), family->begin(), family->end());
  // Asks for each word by itself first, so a missing one is named in the output; the comparison of
  // whole vectors below would be much harder to read. It also exercises the lookup, which the word
  // list alone does not.
  for (std::string_view w : expected) EXPECT_TRUE(IsStatementWord(w)) << w;
  std::vector<std::string_view> words = StatementWordList();
  // Both sides are sorted because the order of rows in the tables carries no meaning here. Vectors
  // are compared rather than sets, so a word with two rows makes the lengths differ and fails.
  std::sort(words.begin(), words.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(words, expected);
}

// Repeats the lookup for the actor and object families alone, so a failure here and not only in
// the full comparison points at one of these two groups. It checks presence only; extra rows are
// left to the tests around it.
TEST(ScriptWords, EveryEnemySubjectItemAndParticleWordIsInTheTable) {
  for (std::string_view w : kActorStatementWords) EXPECT_TRUE(IsStatementWord(w)) << w;
  for (std::string_view w : kObjectStatementWords) EXPECT_TRUE(IsStatementWord(w)) << w;
}

// Looks from the table's side: each word it holds must be in the vocabulary and must appear once.
// Unlike the sorted comparison, this names the offending word and tells an unknown word from a
// repeated one.
TEST(ScriptWords, StatementTablesHoldOnlyWordsOfTheLanguageOnce) {
  std::set<std::string_view> vocabulary(kVariableStatementWords.begin(),
                                        kVariableStatementWords.end());
  vocabulary.insert(kActorStatementWords.begin(), kActorStatementWords.end());
  vocabulary.insert(kObjectStatementWords.begin(), kObjectStatementWords.end());
  vocabulary.insert(kDrawingStatementWords.begin(), kDrawingStatementWords.end());
  std::vector<std::string_view> words = StatementWordList();
  std::set<std::string_view> seen;
  for (std::string_view w : words) {
    EXPECT_TRUE(vocabulary.contains(w)) << "not a statement word: " << w;
    // insert returns false in second when the word is already in the set, so the second occurrence
    // of a repeated word is the one reported.
    EXPECT_TRUE(seen.insert(w).second) << "given twice: " << w;
  }
}

// Does for conditions what the statement test does: first a lookup for each word, which names a
// missing one, then a sorted comparison that also catches extra and repeated rows.
TEST(ScriptWords, ConditionTablesHoldExactlyTheConditionWords) {
  for (std::string_view w : kConditionWords) EXPECT_TRUE(IsConditionWord(w)) << w;
  std::vector<std::string_view> words = ConditionWordList();
  // A copy, because the list is const and sorting works in place.
  std::vector<std::string_view> expected = kConditionWords;
  std::sort(words.begin(), words.end());
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(words, expected);
}

// Lookups need the exact text: a capital letter, a trailing space or an underscore for the hyphen
// makes a word unknown. "l-" and "g-" have no rows either, although lines such as "l-7 + 1" do
// run, so these prefixes are handled outside the table and IsStatementWord alone does not tell
// whether a line has an effect. "end" is no table word as well; ExecStatement just returns
// Continue for it.
TEST(ScriptWords, PrefixFormsAndNearMissesAreNoTableWords) {
  for (std::string_view w : {"l-", "g-", "l-3", "Gold", "gold ", "", "end", "hero_x"}) {
    EXPECT_FALSE(IsStatementWord(w)) << w;
    EXPECT_FALSE(IsConditionWord(w)) << w;
  }
}

}  // namespace
