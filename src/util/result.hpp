#pragma once
// Outcome of an operation that can fail without throwing: a value (or nothing) or an error with a
// message meant for the log. Errors never travel across components as exceptions.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace hs {

struct Error {
  std::string message;
  int code =
      0;  // the operating system's error number where one applies (ENOSPC, ENOENT, ...), else 0
};

// Success or an Error; default-constructed it is a success.
class [[nodiscard]] Status {
 public:
  Status() = default;
  Status(Error error)
      : _error(std::move(error)) {}  // NOLINT: implicit, so `return Error{...};` works

  static Status Ok() { return {}; }

  bool IsOk() const { return !_error.has_value(); }
  explicit operator bool() const { return IsOk(); }
  // Empty on success.
  const std::string& Message() const { return _error ? _error->message : Empty(); }
  int Code() const { return _error ? _error->code : 0; }

 private:
  static const std::string& Empty() {
    static const std::string empty;
    return empty;
  }
  std::optional<Error> _error;
};

// A value of T or an Error.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : _state(std::move(value)) {}      // NOLINT: implicit by design
  Result(Error error) : _state(std::move(error)) {}  // NOLINT: implicit by design

  bool IsOk() const { return _state.index() == 0; }
  explicit operator bool() const { return IsOk(); }

  // Only valid when IsOk().
  const T& Value() const& { return std::get<0>(_state); }
  T& Value() & { return std::get<0>(_state); }
  T&& Value() && { return std::get<0>(std::move(_state)); }

  // Only valid when !IsOk().
  const Error& GetError() const { return std::get<1>(_state); }
  const std::string& Message() const { return std::get<1>(_state).message; }
  int Code() const { return IsOk() ? 0 : std::get<1>(_state).code; }

  Status ToStatus() const { return IsOk() ? Status{} : Status{GetError()}; }

 private:
  std::variant<T, Error> _state;
};

}  // namespace hs
