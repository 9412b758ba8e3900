#pragma once
// A Storage that forwards every call to another one and reports each whole-file replace (the
// way the save record is written) to an observer: the trace's "save" events come from here, so
// the save code needs no hook of its own.

#include <cstddef>
#include <functional>
#include <string_view>
#include <utility>

#include "host/services/storage.hpp"

namespace hs {

class ObservedStorage final : public Storage {
 public:
  // Called after each ReplaceAtomically and ReplaceKeepingPrevious with the file name, the bytes
  // asked to be written and the outcome.
  using ReplaceObserver =
      std::function<void(std::string_view name, std::size_t bytes, const Status& outcome)>;

  explicit ObservedStorage(Storage& inner) : _inner(inner) {}
  void SetReplaceObserver(ReplaceObserver observer) { _observer = std::move(observer); }

  const std::string& DataFolder() const override { return _inner.DataFolder(); }
  bool Exists(std::string_view name) const override { return _inner.Exists(name); }
  Result<std::string> ReadAll(std::string_view name, std::size_t maxBytes) const override {
    return _inner.ReadAll(name, maxBytes);
  }
  Status Append(std::string_view name, std::string_view text) override {
    return _inner.Append(name, text);
  }
  WriteOutcome ReplaceAtomically(std::string_view name, std::string_view contents) override;
  WriteOutcome ReplaceKeepingPrevious(std::string_view name, std::string_view previousName,
                                      std::string_view contents) override;
  std::vector<std::string> List(std::string_view prefix) const override {
    return _inner.List(prefix);
  }
  Status Remove(std::string_view name) override { return _inner.Remove(name); }
  WriteOutcome Rename(std::string_view from, std::string_view to) override {
    return _inner.Rename(from, to);
  }

 private:
  Storage& _inner;
  ReplaceObserver _observer;
};

}  // namespace hs
