#include "play/subjects.h"

#include <cstdio>
#include <memory>

#include "frame/game_state.h"
#include "play/hero_animation.h"

int32_t CreateSubject(int32_t type, int32_t x, int32_t y, const std::string& name) {
  auto s = std::make_shared<SbType>();
  s->x = static_cast<float>(x);
  s->y = static_cast<float>(y);
  s->idx = x;
  s->idy = y;
  s->Area = GetAreaOfX(x);
  s->name = name;
  s->AREAIGNORE = 1;
  s->Maxs = 2.0f;
  s->BeginFr = 0;
  s->SCALE_X = 1.0f;
  s->SCALE_Y = 1.0f;
  const pf::Picture* picture = (type >= 1 && type <= SubjectImageCount)
                                   ? ElementAt(SubjectImages, type)
                                   : nullptr;
  if (picture != nullptr && *picture) {
    s->image = *picture;
    const int32_t* frames = ElementAt(SubjectFrames, type);
    s->MaxFr = frames != nullptr ? *frames : 0;
  } else {
    // Never in the current area: it neither acts nor is drawn.
    s->Area = 1000000;
    std::puts("ERRRRRRRORRRRR!!!!!!! SUBJECTO NOT FOUND");
  }
  SubjectList.Append(std::move(s));
  return 0;
}

// Until this module lands, the per-frame update does nothing.
int32_t UpdateSubjects() { return 0; }
