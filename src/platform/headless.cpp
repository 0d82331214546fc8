// The headless backend's drawing half: every draw call recorded per frame,
// presents counted, and the manual clock moved on at each present.
#include "platform/headless.h"

#include "platform/backend_internal.h"
#include "platform/clock.h"
#include "platform/gfx_internal.h"

namespace pf {
namespace {

constexpr int32_t kDefaultFlipAdvance = 17;

// Calls since the last clear or present, in the order they were recorded.
std::vector<headless::DrawCall> gCurrent;
std::vector<headless::DrawCall> gLastPresented;
int gPresents = 0;
int32_t gFlipAdvance = kDefaultFlipAdvance;
bool gRecording = true;
std::vector<std::string> gOpened;

}  // namespace

namespace headless {

// Returned by reference, so the contents change with later draws, clears and presents; copy the
// list to compare frames.
const std::vector<DrawCall>& CurrentFrame() { return gCurrent; }
const std::vector<DrawCall>& LastPresentedFrame() { return gLastPresented; }
int PresentCount() { return gPresents; }

void SetDrawRecording(bool on) { gRecording = on; }
bool DrawRecording() { return gRecording; }

// Leaves the present count, the flip advance and the recording switch as they are.
void ClearRecording() {
  gCurrent.clear();
  gLastPresented.clear();
}

const std::vector<std::string>& OpenedFiles() { return gOpened; }

// Zero or less stops presents from moving the clock: -5 is stored as 0.
void SetFlipAdvance(int32_t ms) { gFlipAdvance = ms > 0 ? ms : 0; }

void Reset() {
  gOpened.clear();
  detail::ResetHeadlessVideo();
  detail::ResetHeadlessInput();
  detail::ResetHeadlessAudio();
}

}  // namespace headless

namespace detail {

void RecordOpen(std::string gamePath) { gOpened.push_back(std::move(gamePath)); }

void RecordDraw(headless::DrawCall call) {
  if (gRecording) gCurrent.push_back(std::move(call));
}

void RecordCls(int r, int g, int b) {
  // Comes before the recording check, so a clear drops earlier calls even while recording is off.
  gCurrent.clear();
  if (!gRecording) return;
  headless::DrawCall c;
  c.kind = headless::DrawKind::Cls;
  c.r = r;
  c.g = g;
  c.b = b;
  gCurrent.push_back(std::move(c));
}

void RecordPresent() {
  // Swapping avoids copying the calls; the older frame lands in gCurrent and must be cleared
  // before the next one starts. A present with nothing recorded leaves the last frame empty.
  gLastPresented.swap(gCurrent);
  gCurrent.clear();
  ++gPresents;
  AdvanceManualTime(gFlipAdvance);
}

void ResetHeadlessVideo() {
  gCurrent.clear();
  gLastPresented.clear();
  gPresents = 0;
  gFlipAdvance = kDefaultFlipAdvance;
  headless::SetDesktop(1024, 768, true);
  gRecording = true;
  ResetDrawingState();
  ResetPictureLoading();
}

}  // namespace detail
}  // namespace pf
