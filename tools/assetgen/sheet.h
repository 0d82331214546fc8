// Contact sheets for a person to check: every glyph of both fonts, and the
// hero's frames by animation row.
#pragma once
#include <vector>

#include "output.h"

namespace ag {

std::vector<OutFile> BuildSheets(const Sink& generated);
// Every PNG of the run on numbered pages.
std::vector<OutFile> BuildReview(const Sink& generated);

}  // namespace ag
