// The cups screen ("cups"): the 25 cups in a 5 x 5 grid, the skills of the
// cup held under the pointer, the back and magic-room buttons.
#pragma once
#include <cstdint>
#include <string>

// The description panel of an owned cup 1..25: its name, a heading and one
// line per line of its cup file. 0: the panel of a cup not owned.
int32_t DrawCupSkills(int32_t cup);
// What follows the first blank of line, then " "; without a blank the whole
// line, then " ".
std::string GetSkillValueText(const std::string& line);
// The text shown for one line of a cup file, chosen by its first six
// characters.
std::string DescribeSkillLine(const std::string& line);
