/*
 * Plays one fuzzer input as a session: it starts the toolkit with a set of ready objects, spends
 * the input on calls, passing time and scripted mouse and keyboard input, then stops the toolkit
 * and checks what the functions answer afterwards. The toolkit calls back into FuzzCallback() and
 * FuzzTimerProc(), which find the session through current_ and may make further calls, so calls
 * nest and their depth is limited. All these paths share one input, one argument maker and one
 * pool of handles. A function that runs a message loop blocks, so runLoop() schedules beforehand
 * the actions that work inside the loop and end it.
 */
#include "tests/fuzz/interface/interface_session.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "kesto/core/toolkit_state.h"
#include "kesto/testing.h"
#include "tests/fuzz/interface/fuzz_support.h"
#include "tests/fuzz/interface/fuzz_callbacks.h"

namespace kesto::tests {

// Not owned. It is set during run() and null otherwise; plain function callbacks have no other way
// to the session, and they do nothing when it is null.
InterfaceSession* InterfaceSession::current_ = nullptr;

Tally& InterfaceSession::runningCalls() {
  // One tally for all sessions of the process. Tally has a trivial destructor, so AtExit() can
  // still read it.
  static Tally tally("interface calls");
  return tally;
}

Tally& InterfaceSession::stoppedCalls() {
  static Tally tally("interface calls-while-stopped");
  return tally;
}

namespace {

// Not const, because the handler's data parameter is a plain void pointer.
char kName[] = "interface fuzz";  // in the testing kit's failures

// The name is printed before `what`: Fail("while stopped", "_GetDC", 1) says "_GetDC while stopped
// answered 1".
void Fail(const char* what, const char* name, std::int64_t got) {
  std::fprintf(stderr, "interface fuzz: %s %s answered %lld\n", name, what,
               static_cast<long long>(got));
  // abort() skips the atexit functions, so after a failure the session's folder stays on disk.
  std::abort();
}

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

// At exit: the session's folder goes, and the figures are said and written.
void AtExit() {
  std::error_code error;
  if (!Folder().empty()) std::filesystem::remove_all(Folder(), error);
  std::fprintf(stderr, "interface fuzz: %llu calls, %llu more while stopped\n",
               static_cast<unsigned long long>(InterfaceSession::runningCalls().total()),
               static_cast<unsigned long long>(InterfaceSession::stoppedCalls().total()));
  // Writes only what add() has not: after 250000 single calls, two lots of 100000 are already in
  // the file and 50000 remain.
  InterfaceSession::runningCalls().flush();
  InterfaceSession::stoppedCalls().flush();
}

}  // namespace

const std::vector<std::u16string>& FuzzPaths() {
  static const std::vector<std::u16string> paths = [] {
    std::string base = std::filesystem::temp_directory_path() / "kesto-interface-fuzz.XXXXXX";
    // mkdtemp() writes the real name over the X's, so it needs the string's own buffer; the paths
    // below are built from the changed text.
    if (!mkdtemp(base.data())) std::abort();
    // Folder() must be used before atexit() is called: exit work runs in reverse order, so its
    // path is then destroyed after AtExit() has read it.
    Folder() = base;
    std::atexit(AtExit);
    auto u16 = [](const std::string& s) { return std::u16string(s.begin(), s.end()); };
    // The order matters: the four fixtures come first, so the new folder lands at index 4, which
    // is kFirstWritablePath.
    return std::vector<std::u16string>{
        u16(KESTO_FUZZ_PICTURES "/chart_24x18.png"), u16(KESTO_FUZZ_PICTURES "/frames4.gif"),
        u16(KESTO_FUZZ_PICTURES "/icon16.ico"),      u16(KESTO_FUZZ_PICTURES "/not_an_image.txt"),
        u16(base),                                   u16(base + "/out.png"),
        u16(base + "/out.bmp"),                      u16(base + "/missing/out.png"),
        u16(""),                                     u16(base + "/" + std::string(300, 'n')),
    };
  }();
  return paths;
}

InterfaceSession::InterfaceSession(Choices& in) : in_(in), args_(in, pool_) {
  for (auto part : {CoreExports(), DrawingExports(), ControlExports()}) {
    for (const Export& row : part) {
      rows_.push_back(&row);
      if (row.draws) drawingRows_.push_back(&row);
    }
  }
  // Called for its effect: the folder and AtExit() are set up even if no call ever asks for a
  // path.
  FuzzPaths();
}

InterfaceSession::~InterfaceSession() { current_ = nullptr; }

void InterfaceSession::run() {
  // Set before start(), since making the first windows may already run the callbacks.
  current_ = this;
  KestoTestReset();
  // The session ends every loop it starts: a loop left waiting is a loop that did not end.
  KestoTestSetFailureHandler(&AbortOnKitFailure, kName);
  start(false);
  while (!in_.exhausted() && calls_ < kMaxCalls) step();
  if (Toolkit().started) stop();
  checkStopped();
  // Reset while the failure handler is still in place, so that a failure in the reset aborts too.
  KestoTestReset();
  KestoTestSetFailureHandler(nullptr, nullptr);
  current_ = nullptr;
}

void InterfaceSession::start(bool anyModule) {
  static int otherModule = 0;
  // The first start passes false, which gives a null module and spends no input. A restart may
  // pass the address of otherModule, which serves only as a pointer that is not null.
  KMODULE module = anyModule && in_.chance(30) ? &otherModule : nullptr;
  if (_Kesto(module) != 1) {
    std::fprintf(stderr, "interface fuzz: _Kesto failed\n");
    std::abort();
  }
  makeOneOfEach();
}

// One object of every kind, well made, in one shown window: what the calls start from.
void InterfaceSession::makeOneOfEach() {
  // Order matters: the page needs the window, the controls need the page, and the image must exist
  // before the box, the pallet and the image list that use it.
  const HGUI w = pool_.keep(Kind::kWindow,
                            _Window(20, 20, 420, 320, u"Fuzz", 0,
                                    STYLE_SHOW | STYLE_CLOSEBUTTON | STYLE_RESIZABLE,
                                    &FuzzCallback, 0));
  const HGUI page = pool_.keep(Kind::kElement, _Element(0, 0, 420, 320, w, 1, &FuzzCallback, 0));
  const HGUI image = pool_.keep(Kind::kImage, _CreateImage(8, 8));
  pool_.keep(Kind::kButton, _Button(10, 10, 80, 24, u"OK", page, 2));
  pool_.keep(Kind::kCheck, _Check(10, 40, 120, 20, u"Check", page, 3, 1));
  pool_.keep(Kind::kEdit, _Edit(10, 70, 120, 22, page, 4, 0));
  pool_.keep(Kind::kLable, _Lable(10, 100, u"Link", page, 5, 12));
  pool_.keep(Kind::kStatic, _Static(10, 125, u"Text", page, 6, u"\u5B8B\u4F53", 12, 0xFF000000));
  const HGUI list = pool_.keep(Kind::kList, _List(150, 10, 250, 150, page, 7));
  _AddColumnToList(list, u"Name", 80);
  _AddItemToList(list, u"row", 0, 1);
  pool_.keep(Kind::kSlider, _Slider(400, 170, 16, 100, page, page, 8, 1));
  pool_.keep(Kind::kSliderBar, _SliderBar(150, 170, 100, 15, page, 9, 0));
  const HGUI combo = pool_.keep(Kind::kCombo, _ComboBox(150, 200, 120, 24, page, 10, 0));
  _AddToCombo(combo, u"one", 1, 0);
  pool_.keep(Kind::kCalendar, _MonthCal(250, 150, page, 11));
  pool_.keep(Kind::kDatePicker, _DateTime(10, 230, 130, 24, page, 12, 0));
  const HGUI box = pool_.keep(Kind::kFreeBox, _FreeBox(10, 260, 200, 50, 40, 40, page, 13, 0));
  _AddToFreeBox(box, u"tile", image, 1, 1);
  pool_.keep(Kind::kPallet, _Pallet(w, WM_APP_TRAY, image, u"Fuzz", 1));
  const HGUI images = pool_.keep(Kind::kImageList, _ImageList());
  _AddImageToList(images, image, 0, 0, 8, 8, 1);
  pool_.keep(Kind::kTimer, _SetTimer(page, 1, 100, &FuzzTimerProc));
  const HGUI menu = pool_.keep(Kind::kMenu, _Menu(22, 0, u"\u5B8B\u4F53", 12, 0xFF000000));
  _AddMenuItem(menu, 0, u"Item", 1, 0);
}

void InterfaceSession::step() {
  if (!Toolkit().started) {
    // Stopped by a call: a few calls while it is, then it starts again.
    for (int i = in_.below(6); i > 0; --i) {
      const Export& row = *rows_[in_.below(static_cast<std::uint32_t>(rows_.size()))];
      if (row.stopped == Stopped::kSkip) continue;
      const std::size_t mark = args_.mark();
      const std::int64_t got = row.call(args_);
      args_.release(mark);
      // Calls made while stopped use up the same kMaxCalls budget as the others; those in
      // checkStopped() do not.
      ++calls_;
      stoppedCalls().add();
      if (row.stopped == Stopped::kZero && got != 0) Fail("while stopped", row.name, got);
      if (Toolkit().started) return;  // a callback started it again
    }
    start(true);
    return;
  }
  // Of the 256 values, 200 make a call, 20 advance the clock, 6 run until idle and 30 send input
  // to a window.
  const std::uint8_t what = in_.byte();
  if (what < 200) {
    callOne(false);
  } else if (what < 220) {
    KestoTestAdvance(in_.chance(70) ? in_.between(1, 40) : in_.between(40, 1500));
  } else if (what < 226) {
    KestoTestRunUntilIdle();
  } else {
    // A person's input at a window of the toolkit.
    static const int kKeys[] = {VK_TAB, VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT, VK_RIGHT,
                                VK_DELETE, VK_BACK, VK_SHIFT, VK_CONTROL, 'A', 0x26, 0x28, 0x79};
    static const Kind kWindows[] = {Kind::kWindow, Kind::kPopup, Kind::kDialog};
    const HGUI w = pool_.live(kWindows[in_.below(3)], in_.byte());
    if (!w) return;
    const int x = in_.between(-5, 430), y = in_.between(-5, 330);
    // A move with a button held starts the loop that moves or sizes a window, which waits for
    // the release: it comes as a scripted action.
    KestoTestAt(KestoTestNow() + 5, &ReleaseButtons, nullptr);
    switch (in_.below(7)) {
      case 0: KestoTestMove(w, x, y); break;
      case 1: KestoTestClick(w, x, y, in_.below(3)); break;
      case 2: KestoTestPress(w, x, y, in_.below(2)); break;
      case 3: KestoTestRelease(w, x, y, in_.below(2)); break;
      case 4: KestoTestWheel(w, x, y, in_.chance(50) ? 120 : -240); break;
      case 5: KestoTestKey(w, kKeys[in_.below(sizeof(kKeys) / sizeof(kKeys[0]))]); break;
      default: {
        // All of a text, or as much of it as it has.
        const KCHAR* text = args_.text();
        // text() may give null, and char_traits::length() would read through it.
        if (!text) text = u"x";
        const int length = static_cast<int>(std::char_traits<KCHAR>::length(text));
        KestoTestText(w, text, in_.between(-1, std::min(length, 20)));
        break;
      }
    }
    pool_.refresh();
  }
}

// Callbacks run by row.call() can come back here, so both limits are tested before any input is
// spent. False means that nothing was called.
bool InterfaceSession::callOne(bool drawing) {
  if (calls_ >= kMaxCalls || callDepth_ >= kMaxCallDepth) return false;
  const std::vector<const Export*>& rows = drawing ? drawingRows_ : rows_;
  const Export& row = *rows[in_.below(static_cast<std::uint32_t>(rows.size()))];
  ++calls_, ++callDepth_;
  runningCalls().add();
  static const bool trace = std::getenv("KESTO_FUZZ_TRACE") != nullptr;
  // The indent shows the nesting: two spaces for an outer call, six at depth 3.
  if (trace) std::fprintf(stderr, "%*s%s\n", 2 * callDepth_, "", row.name);
  // Marks nest like a stack: a call made from a callback releases only its own arguments and
  // leaves those of the call around it in place.
  const std::size_t mark = args_.mark();
  row.call(args_);
  args_.release(mark);
  --callDepth_;
  pool_.refresh();
  return true;
}

// Calls each row once unless it is marked kSkip. The test for a restarted toolkit comes after
// every call, because the rows that follow would otherwise run against a live one.
void InterfaceSession::checkStopped() {
  for (const Export* row : rows_) {
    if (row->stopped == Stopped::kSkip) continue;
    const std::size_t mark = args_.mark();
    const std::int64_t got = row->call(args_);
    args_.release(mark);
    stoppedCalls().add();
    if (row->stopped == Stopped::kZero && got != 0) Fail("after _UnKesto", row->name, got);
    if (row->stopped == Stopped::kMinusOne && got != -1) Fail("after _UnKesto", row->name, got);
    if (Toolkit().started) Fail("started the toolkit again after _UnKesto:", row->name, 1);
  }
}

int InterfaceSession::stop() {
  const int result = _UnKesto();
  // Cleared after _UnKesto(), not before, since callbacks may still add handles while it runs.
  // StopToolkit() can bring control here from the middle of a call.
  pool_.clear();
  return result;
}

// ---- Message loops ----

int InterfaceSession::runLoop(HGUI loop, const std::function<int()>& start) {
  if (loopDepth_ >= kMaxLoopDepth) return 0;
  // The kit is given this frame's address, so frames_ must not move its elements when a nested
  // loop adds one. The frame stays after the loop ends, for late actions to find `done` set.
  LoopFrame& frame = frames_.emplace_back();
  frame.window = loop;
  HGUI windows[64];
  const int n = std::min(KestoTestWindows(windows, 64), 64);
  for (int i = 0; i < n; ++i)
    if (_GetResType(windows[i]) == RES_DIALOG) frame.dialogsBefore.push_back(windows[i]);
  // Scheduled before start(), which does not return until the loop has ended.
  KestoTestAt(KestoTestNow() + in_.between(0, 30), &InsideLoop, &frame);
  ++loopDepth_;
  const int result = start();
  --loopDepth_;
  frame.done = true;
  pool_.refresh();
  return result;
}

// Without a known window, the loop's dialog is the first one that was not open before: with A open
// earlier and B, A open now, it is B. Gives 0 when there is none.
HGUI InterfaceSession::loopWindow(LoopFrame& frame) {
  // _RunWindow runs on any window of the toolkit's, its pop-ups too.
  if (frame.window) return _IsWindow(frame.window) ? frame.window : 0;
  HGUI windows[64];
  const int n = std::min(KestoTestWindows(windows, 64), 64);
  for (int i = 0; i < n; ++i) {
    if (_GetResType(windows[i]) != RES_DIALOG) continue;
    bool before = false;
    for (HGUI d : frame.dialogsBefore) before = before || d == windows[i];
    if (!before) return windows[i];
  }
  return 0;
}

void InterfaceSession::InsideLoop(void* data) {
  auto& frame = *static_cast<LoopFrame*>(data);
  InterfaceSession* s = current_;
  // The session is tested first: the frame belongs to it, so without a session the frame must not
  // be read.
  if (!s || frame.done) return;
  if (const HGUI dialog = s->loopWindow(frame)) s->pool_.keep(Kind::kDialog, dialog);
  for (int n = s->in_.below(12); n > 0; --n) s->callOne(false);
  KestoTestAt(KestoTestNow() + s->in_.between(0, 20), &EndLoop, data);
}

void InterfaceSession::EndLoop(void* data) {
  auto& frame = *static_cast<LoopFrame*>(data);
  InterfaceSession* s = current_;
  if (!s || frame.done) return;
  if (const HGUI h = s->loopWindow(frame)) {
    switch (s->in_.below(6)) {
      case 0: _EndDialog(h, s->args_.number()); break;
      case 1: _DestroyHGUI(h); break;
      case 2: _SendMessage(h, WM_CLOSE, 0, 0); break;
      case 3: _PostMessage(h, WM_CLOSE, 0, 0); break;
      case 4:
        KestoTestQueueKey(h, VK_ESCAPE, 1);
        KestoTestQueueKey(h, VK_ESCAPE, 0);
        break;
      default:
        KestoTestQueueKey(h, VK_RETURN, 1);
        KestoTestQueueKey(h, VK_RETURN, 0);
        break;
    }
  }
  // Scheduled whatever was tried above, since a callback may have kept the window open. With the
  // longest waits, 30, 20 and 40, the first forced end is due 90 after the loop was set up.
  KestoTestAt(KestoTestNow() + 40, &ForceEndLoop, data);
}

void InterfaceSession::ReleaseButtons(void*) {
  if (!current_) return;
  if (const HGUI w = KestoTestActiveWindow()) {
    // Every button is released, as nothing records which one was pressed.
    for (const int button : {KTEST_LEFT, KTEST_RIGHT, KTEST_MIDDLE})
      KestoTestQueueMouse(w, KTEST_MOUSE_UP, 0, 0, button);
  }
}

void InterfaceSession::ForceEndLoop(void* data) {
  auto& frame = *static_cast<LoopFrame*>(data);
  InterfaceSession* s = current_;
  if (!s || frame.done) return;
  // The dialog found may be one that a callback opened inside the loop's own (it is in front):
  // until the function returns, the next one found goes too, a few times at most.
  const HGUI h = s->loopWindow(frame);
  // At most four windows are destroyed for one loop; the fifth visit stops the chain, as does
  // finding no window.
  if (!h || ++frame.forced > 4) return;
  _DestroyHGUI(h);
  KestoTestAt(KestoTestNow() + 40, &ForceEndLoop, data);
}

// ---- The objects' code ----

int KESTO_API FuzzCallback(HGUI self, unsigned message, KWPARAM wParam, KLPARAM) {
  InterfaceSession* s = InterfaceSession::current();
  if (!s) return 0;
  Choices& in = s->in();
  if (message == WM_APP_DRAW) {
    // At WM_APP_DRAW, wParam carries the draw surface; once it is in the pool, the drawing rows
    // called next can use it.
    s->pool().keep(Kind::kDraw, static_cast<HGUI>(wParam));
    for (int n = in.below(5); n > 0; --n) s->callOne(true);
    return in.chance(15);
  }
  (void)self;
  if (in.chance(4)) s->callOne(false);
  return in.chance(6);
}

int KESTO_API FuzzTimerProc(HGUI, int, HGUI) {
  InterfaceSession* s = InterfaceSession::current();
  if (s && s->in().chance(20)) s->callOne(false);
  return 0;
}

int RunLoop(HGUI loop, const std::function<int()>& start) {
  InterfaceSession* s = InterfaceSession::current();
  // With no session running, the function is simply called, with nothing scheduled to end its
  // loop.
  return s ? s->runLoop(loop, start) : start();
}

int StopToolkit() {
  InterfaceSession* s = InterfaceSession::current();
  return s ? s->stop() : _UnKesto();
}

}  // namespace kesto::tests
