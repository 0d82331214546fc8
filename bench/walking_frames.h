// Game frames as play runs them, for the benchmarks: the hero walks right and
// turns round every four seconds of play (240 frames); each benchmark
// iteration is one main-loop pass (poll, game frame, 17 ms on the manual
// clock) between beforeFrame and afterFrame. Sets the "fps" counter and lets
// go of the walk at the end.
#pragma once
#include <benchmark/benchmark.h>

#include "frame/game_frame.h"
#include "frame/game_state.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "platform/input.h"

template <typename Before, typename After>
void RunWalkingFrames(benchmark::State& state, Before beforeFrame, After afterFrame) {
  int frame = 0;
  int key = KeyRight;
  pf::headless::HoldKey(key);
  for (auto _ : state) {
    if (++frame % 240 == 0) {
      pf::headless::ReleaseKey(key);
      key = key == KeyRight ? KeyLeft : KeyRight;
      pf::headless::HoldKey(key);
    }
    beforeFrame();
    pf::PollEvents();
    RunGameFrame();
    pf::AdvanceManualTime(17);
    afterFrame();
  }
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  pf::headless::ReleaseKey(key);
}
