/*
 * Turns events and end-of-frame game state into JSON lines, collected in one buffer and written to
 * the file in large pieces. Each event method does nothing while no file is open; otherwise it
 * starts a line tagged with the frame last given to BeginFrame, adds its fields and ends the line,
 * which may flush. EndFrame compares the probe's state and screen stack with those kept from the
 * previous call, reports the differences as events and then writes the frame line if one is due.
 * Write failures are remembered and come out of Close.
 */
#include "testing/trace_writer.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "host/core/engine.hpp"

namespace hs {

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

// How many entries, from the bottom, two stacks given as runs have in common.
std::size_t CommonDepth(const std::vector<GameProbe::ScreenRun>& a,
                        const std::vector<GameProbe::ScreenRun>& b) {
  std::size_t depth = 0;
  for (std::size_t i = 0; i < a.size() && i < b.size() && a[i].screen == b[i].screen; ++i) {
    depth += std::min(a[i].count, b[i].count);
    if (a[i].count != b[i].count) break;
  }
  return depth;
}
// Lower than the reserved size on purpose: the check runs after each line, so a line starts with
// less than 192 KiB buffered and can take up to 64 KiB before the buffer has to grow.
constexpr std::size_t kFlushBytes = 192 * 1024;

std::string_view LevelName(LogKind kind) {
  switch (kind) {
    case LogKind::Log: return "log";
    case LogKind::Warning: return "warning";
    case LogKind::Error: return "error";
    case LogKind::Exception: return "exception";
  }
  return "log";
}

}  // namespace

// A destructor cannot return the status, so a caller who wants to hear of failed writes must call
// Close first.
TraceWriter::~TraceWriter() { (void)Close(); }

Status TraceWriter::Open(const std::string& path, int every) {
  (void)Close();
  // Binary mode keeps line ends free of platform translation, so the bytes stay the same
  // everywhere.
  _file = std::fopen(path.c_str(), "wb");
  if (_file == nullptr) {
    return Error{"cannot write the trace " + path + ": " + std::strerror(errno), errno};
  }
  _path = path;
  // Values below 1 become 1, which also keeps EndFrame from taking a remainder by zero.
  _every = every < 1 ? 1 : every;
  _buffer.clear();
  _buffer.reserve(kBufferBytes);
  _zombies.reserve(256);
  _screens.reserve(32);
  _pools.reserve(16);
  _screensNow.reserve(32);
  _writeFailed = false;
  // No real frame is -1, so even frame 0 can get a line.
  _lastWrittenFrame = -1;
  return {};
}

JsonLine& TraceWriter::BeginEvent(std::string_view name) {
  return _line.Begin().Key("frame").Int(_frame).Key("event").String(name);
}

void TraceWriter::EndLine() {
  _line.End();
  FlushIfLarge();
}

void TraceWriter::Log(const LogMessage& message) {
  if (!IsOpen()) return;
  BeginEvent("log").Key("level").String(LevelName(message.kind)).Key("text");
  _line.StringReplacing(message.text, _dataFolder, kDataFolderMark);
  if (!message.stack.empty()) _line.Key("stack").String(message.stack);
  EndLine();
}

void TraceWriter::Sound(std::string_view clip, bool started) {
  if (!IsOpen()) return;
  BeginEvent("sound").Key("name").String(clip);
  // The field appears only for a sound that did not start; its absence means the sound was
  // started.
  if (!started) _line.Key("dropped").Bool(true);
  EndLine();
}

void TraceWriter::Save(std::string_view file, std::size_t bytes, bool ok) {
  if (!IsOpen()) return;
  BeginEvent("save").Key("file").String(file).Key("bytes").Int(static_cast<std::int64_t>(bytes));
  _line.Key("ok").Bool(ok);
  EndLine();
}

void TraceWriter::Url(std::string_view address, bool opened) {
  if (!IsOpen()) return;
  BeginEvent("url").Key("address").String(address).Key("ok").Bool(opened);
  EndLine();
}

void TraceWriter::Ad(std::string_view kind, std::string_view action) {
  if (!IsOpen()) return;
  BeginEvent("ad").Key("kind").String(kind).Key("action").String(action);
  EndLine();
}

void TraceWriter::Analytics(std::string_view name) {
  if (!IsOpen()) return;
  BeginEvent("analytics").Key("name").String(name);
  EndLine();
}

void TraceWriter::ScreenChange(std::string_view action, std::string_view screen) {
  if (!IsOpen()) return;
  BeginEvent("screen").Key("action").String(action).Key("type").String(screen);
  EndLine();
}

void TraceWriter::EndFrame(Engine& engine, const GameProbe& probe, bool force) {
  if (!IsOpen()) return;
  const std::string_view state = probe.State();
  // An empty name stands for no state and is written as null, so the first state seen gives a line
  // with "from" null.
  if (state != _lastState) {
    BeginEvent("state");
    if (_lastState.empty()) {
      _line.Key("from").Null();
    } else {
      _line.Key("from").String(_lastState);
    }
    if (state.empty()) {
      _line.Key("to").Null();
    } else {
      _line.Key("to").String(state);
    }
    EndLine();
    _lastState = state;
  }
  ReportScreenChanges(probe);
  // With `_every` at 10, frames 10, 20 and 30 qualify, and `force` lets others through. The second
  // test keeps a forced call from writing the same frame twice.
  if ((force || _frame % _every == 0) && _frame != _lastWrittenFrame) {
    WriteFrameLine(engine, probe);
    _lastWrittenFrame = _frame;
  }
}

// Pops down to the entries both stacks begin with, top first, then the pushes above them.
void TraceWriter::ReportScreenChanges(const GameProbe& probe) {
  probe.ScreenStack(_screensNow);
  const std::size_t common = CommonDepth(_screens, _screensNow);
  std::size_t top = 0;
  for (const GameProbe::ScreenRun& run : _screens) top += run.count;
  // `top` is the number of entries still standing. Going from A twice, B once to A three times, it
  // starts at 3 with 2 in common: B is popped, `top` reaches 2 and the loop ends.
  for (auto run = _screens.rbegin(); run != _screens.rend() && top > common; ++run) {
    const std::size_t bottom = top - run->count;
    for (; top > std::max(bottom, common); --top) ScreenChange("pop", run->screen);
    top = bottom;
  }
  std::size_t bottom = 0;
  for (const GameProbe::ScreenRun& run : _screensNow) {
    // Starting at the larger of the two skips entries already on the stack. In the same example
    // the run of A covers 0 to 2, so only index 2 is pushed.
    for (std::size_t at = std::max(bottom, common); at < bottom + run.count; ++at) {
      ScreenChange("push", run.screen);
    }
    bottom += run.count;
  }
  // Swapping makes this stack the one to compare with next time and keeps the storage of both
  // vectors in use.
  _screens.swap(_screensNow);
}

void TraceWriter::WriteFrameLine(Engine& engine, const GameProbe& probe) {
  const Time& time = engine.GetTime();
  _line.Begin().Key("frame").Int(_frame).Key("t").Float(static_cast<float>(time.GameTime()));
  if (std::string_view state = probe.State(); !state.empty()) _line.Key("state").String(state);
  if (std::string_view screen = probe.Screen(); !screen.empty()) _line.Key("ui").String(screen);
  _line.Key("time_scale").Float(time.TimeScale());
  if (auto record = probe.Progress()) {
    _line.Key("score").Int(record->score).Key("high_score").Int(record->highScore);
    _line.Key("coins").Int(record->coins);
  }
  if (auto hero = probe.PlayerState()) {
    _line.Key("health").Float(hero->health);
    _line.Key("player").BeginArray().Float(hero->position.x).Float(hero->position.y).EndArray();
    _line.Key("facing").String(hero->facing);
  }
  if (auto level = probe.Level()) {
    _line.Key("level").Int(level->level).Key("deaths_since_level").Int(level->deathsSinceLevel);
    _line.Key("game_time").Float(level->gameTime);
  }
  probe.Zombies(_zombies);
  // With a level present an empty array is written, which tells a field without zombies from a
  // scene without a level.
  if (!_zombies.empty() || probe.Level()) {
    _line.Key("zombies").BeginArray();
    for (const GameProbe::ZombieView& z : _zombies) {
      _line.BeginObject().Key("x").Float(z.position.x).Key("y").Float(z.position.y);
      _line.Key("state").String(z.state).Key("hp").Float(z.hp).EndObject();
    }
    _line.EndArray();
    _line.Key("coins_on_field").Int(probe.CoinsOnField());
    _line.Key("bullets").Int(probe.BulletsFlying());
  }
  probe.PoolSizes(_pools);
  if (!_pools.empty()) {
    _line.Key("pools").BeginObject();
    for (const GameProbe::PoolSize& p : _pools) _line.Key(p.pool).Int(p.objects);
    _line.EndObject();
  }
  if (auto mission = probe.CurrentMission()) {
    _line.Key("mission").BeginObject().Key("current").String(mission->current);
    _line.Key("counter").Int(mission->counter).Key("target").Int(mission->target);
    _line.Key("complete").Bool(mission->complete);
    _line.Key("completed_in_run").Bool(mission->completedInRun).EndObject();
  }
  EndLine();
}

void TraceWriter::FlushIfLarge() {
  if (_buffer.size() >= kFlushBytes) Flush();
}

void TraceWriter::Flush() {
  if (_file == nullptr || _buffer.empty()) return;
  // A short write only sets the flag. The buffer is cleared either way, so a failing disk cannot
  // make it grow without end.
  if (std::fwrite(_buffer.data(), 1, _buffer.size(), _file) != _buffer.size()) _writeFailed = true;
  _buffer.clear();
}

Status TraceWriter::Close() {
  if (_file == nullptr) return {};
  // The file is flushed and closed even after an earlier failure, and the pointer is cleared, so a
  // second Close returns success and does nothing.
  Flush();
  const bool flushed = std::fflush(_file) == 0;
  const bool closed = std::fclose(_file) == 0;
  _file = nullptr;
  if (_writeFailed || !flushed || !closed) return Error{"cannot write the trace " + _path};
  return {};
}

}  // namespace hs
