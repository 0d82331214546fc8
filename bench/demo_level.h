// The demo world's level 1 in play for a benchmark, outside a test run: the
// demo test fixture's set-up and tear-down called by hand.
#pragma once
#include "support/demo_fixture.h"

class DemoLevel : public testsupport::DemoGameTest {
 public:
  void Start() {
    SetUp();
    StartDemoLevel(1);
  }
  void Stop() { TearDown(); }
  void TestBody() override {}
};
