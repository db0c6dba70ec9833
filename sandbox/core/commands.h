// Control commands: what `server WORDS...` in a journey and the sandbox's console can ask for.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace ZUVI::sandbox {

/// Thrown by a command that cannot be carried out, or whose check fails. It fails the journey's step.
class CommandError : public std::runtime_error {
 public:
  template <class... Args>
  explicit CommandError(fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// The words after a command's name, taken in order. A missing, malformed or left-over word is a `CommandError`.
class Arguments {
 public:
  explicit Arguments(std::vector<std::string> words) : words_(std::move(words)) {}

  bool Empty() const { return next_ == words_.size(); }
  std::string Word();
  std::int64_t Integer();
  int Int();
  double Number();
  /// on/off, true/false, yes/no or 1/0.
  bool Flag();
  /// The next word, which must be one of `choices`.
  std::string Choice(std::initializer_list<std::string_view> choices);
  /// Takes the next word if it is `word`.
  bool Take(std::string_view word);
  std::vector<std::string> Rest();

  std::string Word(std::string fallback) { return Empty() ? std::move(fallback) : Word(); }
  std::int64_t Integer(std::int64_t fallback) { return Empty() ? fallback : Integer(); }
  int Int(int fallback) { return Empty() ? fallback : Int(); }
  double Number(double fallback) { return Empty() ? fallback : Number(); }
  bool Flag(bool fallback) { return Empty() ? fallback : Flag(); }

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

class Commands {
 public:
  Commands();

  /// `usage` is the name in lower-case words, then the arguments in capitals or brackets: "tienlen deal KIND [SEAT]".
  /// `action` takes `Arguments&` or nothing. What it returns, if anything, is printed, and can be checked with
  /// `expect`. The longest name that matches wins.
  template <class Action>
  void Add(std::string_view usage, std::string help, Action action) {
    Insert(usage, std::move(help), [action = std::move(action)](Arguments& arguments) mutable -> std::string {
      const auto call = [&]() -> decltype(auto) {
        if constexpr (std::is_invocable_v<Action&, Arguments&>) {
          return action(arguments);
        } else {
          return action();
        }
      };
      if constexpr (std::is_void_v<decltype(call())>) {
        call();
        return {};
      } else {
        return fmt::to_string(call());
      }
    });
  }

  std::string Run(const std::vector<std::string>& words);

 private:
  struct Entry {
    std::string usage;
    std::string help;
    std::function<std::string(Arguments&)> action;
  };

  void Insert(std::string_view usage, std::string help, std::function<std::string(Arguments&)> action);
  std::string Help(std::string_view prefix) const;
  void Expect(std::vector<std::string> words);

  std::map<std::vector<std::string>, Entry> entries_;
};

}  // namespace ZUVI::sandbox
