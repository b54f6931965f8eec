#pragma once
// Line cutting over CR LF-separated text, shared by the memo (Kacut), the info label and the
// string grid (Cut). A line is a maximal run without a CR LF pair; a lone CR or LF is an
// ordinary character.
#include <string>

namespace Kalines {

// The first n characters of s; s itself when n < 0 or n >= its length.
std::string Cut(const std::string& s, int n);
// 0 for the empty text, else one more than the number of CR LF pairs.
int CountLines(const std::string& s);
// Line n (from 1) without its CR LF; empty when there is no such line.
std::string GetLine(const std::string& s, int n);

}  // namespace Kalines
