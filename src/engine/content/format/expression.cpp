/*
 * Replaces `$name` and `${...}` in a text with values from a scope. Substitute walks the text
 * once: it looks a plain name up itself and gives the inside of braces to a fresh Evaluator, which
 * computes the result while it parses, one method per level of precedence from Choice down to
 * Operand. The methods share the unread rest of the expression, so the order in which they call
 * each other is the grammar. Values are numbers or text and turn into each other on demand; each
 * error is thrown through the SourcePlace.
 */
#include "engine/content/format/expression.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/text.h"

namespace ZUVI {
namespace {

using Value = std::variant<double, std::string>;

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
// Parentheses, arguments and the branches of `?:` all re-enter Choice, so this limit on open
// Choice calls also bounds the depth of the C++ stack.
constexpr int kMaxNesting = 64;

bool StartsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ContinuesName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::size_t NameLength(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::find_if_not(text, ContinuesName) - text.begin());
}

// Numbers keep at most four decimals: 2.5 goes from "2.5000" to "2.5", and 3 from "3." to "3". A
// tiny negative such as -0.00001 rounds to "-0.0000" and ends as "0", which IsTrue takes for
// false.
std::string TextOf(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  std::string text = fmt::format("{:.4f}", std::get<double>(value));
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text == "-0" ? "0" : text;
}

std::optional<double> AsNumber(const Value& value) {
  if (const auto* number = std::get_if<double>(&value)) return *number;
  return ParseNumber<double>(std::get<std::string>(value));
}

Value Truth(bool condition) { return condition ? 1.0 : 0.0; }

/// A well-scattered number in [0, 1) that depends on the seed alone.
double Scatter(double seed) {
  // The remainder keeps the scaled seed within 64 bits. Seeds count in steps of 1/1024, so 1 and
  // 1.0001 give the same number.
  auto bits = static_cast<std::uint64_t>(std::llround(std::fmod(seed, 1e12) * 1024)) + 0x9e3779b97f4a7c15;
  bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
  // The upper 53 bits fill a double's precision exactly, and the scale of 2^-53 keeps the result
  // below 1.
  return static_cast<double>((bits ^ (bits >> 31)) >> 11) * 0x1p-53;
}

/// Evaluates while it parses, by recursive descent.
class Evaluator {
 public:
  Evaluator(std::string_view text, const Scope& scope, const SourcePlace& place)
      : whole_(text), rest_(text), scope_(scope), place_(place) {}

  // Choice stops at the first thing it cannot use, so text left over, as the "px" of `2px`, is an
  // error here.
  std::string Evaluate() {
    const Value value = Choice();
    if (!Trim(rest_).empty()) Fail(fmt::format("unexpected '{}'", Trim(rest_)));
    if (const auto* number = std::get_if<double>(&value); number && !std::isfinite(*number)) Fail("not a number");
    return TextOf(value);
  }

 private:
  [[noreturn]] void Fail(std::string_view problem) const { place_.Fail(fmt::format("${{{}}}: {}", whole_, problem)); }

  bool Accept(std::string_view token) {
    rest_ = Trim(rest_);
    if (!rest_.starts_with(token)) return false;
    rest_.remove_prefix(token.size());
    return true;
  }

  void Expect(std::string_view token) {
    if (!Accept(token)) Fail(fmt::format("expected '{}'", token));
  }

  // A length past the end, such as npos from a failed search, takes all that is left; the Expect
  // for a closing quote then fails.
  std::string_view Consume(std::size_t length) {
    const std::string_view taken = rest_.substr(0, length);
    rest_.remove_prefix(taken.size());
    return taken;
  }

  double Number(const Value& value) const {
    const auto number = AsNumber(value);
    if (!number) Fail(fmt::format("'{}' is not a number", TextOf(value)));
    return *number;
  }

  Color Colour(const Value& value) const {
    const auto color = Color::Parse(TextOf(value));
    if (!color) Fail(fmt::format("'{}' is not a colour", TextOf(value)));
    return *color;
  }

  // Both branches are evaluated before one is chosen, because parsing is what moves past them. An
  // unknown name therefore fails even in the branch that is not taken.
  Value Choice() {
    if (++nesting_ > kMaxNesting) Fail("nested too deeply");
    Value value = Either();
    if (Accept("?")) {
      Value yes = Choice();
      Expect(":");
      Value no = Choice();
      value = IsTrue(TextOf(value)) ? std::move(yes) : std::move(no);
    }
    --nesting_;
    return value;
  }

  Value Either() {
    // The right side stands first in the condition so that short-circuiting can never skip parsing
    // it. Both does the same.
    Value value = Both();
    while (Accept("||")) value = Truth(IsTrue(TextOf(Both())) || IsTrue(TextOf(value)));
    return value;
  }

  Value Both() {
    Value value = Comparison();
    while (Accept("&&")) value = Truth(IsTrue(TextOf(Comparison())) && IsTrue(TextOf(value)));
    return value;
  }

  Value Comparison() {
    Value left = Sum();
    // Two-character operators are tried before `<` and `>`, which would otherwise match their
    // first half. Comparisons do not chain: in `a < b < c` the second `<` is left over and fails.
    if (Accept("==")) return Truth(Equal(left, Sum()));
    if (Accept("!=")) return Truth(!Equal(left, Sum()));
    if (Accept("<=")) return Truth(Number(left) <= Number(Sum()));
    if (Accept(">=")) return Truth(Number(left) >= Number(Sum()));
    if (Accept("<")) return Truth(Number(left) < Number(Sum()));
    if (Accept(">")) return Truth(Number(left) > Number(Sum()));
    return left;
  }

  // Text that reads as a number compares as one. Doubles are compared unrounded, so `0.1 + 0.2 ==
  // 0.3` is false although both sides print as 0.3.
  static bool Equal(const Value& a, const Value& b) {
    const auto x = AsNumber(a);
    const auto y = AsNumber(b);
    return x && y ? *x == *y : TextOf(a) == TextOf(b);
  }

  Value Sum() {
    // The loop groups from the left: `10 - 4 - 3` is 3.
    for (Value value = Product();;) {
      if (Accept("+")) {
        value = Number(value) + Number(Product());
      } else if (Accept("-")) {
        value = Number(value) - Number(Product());
      } else {
        return value;
      }
    }
  }

  Value Product() {
    for (Value value = Unary();;) {
      if (Accept("*")) {
        value = Number(value) * Number(Unary());
      } else if (Accept("/")) {
        value = Number(value) / Number(Unary());
      } else if (Accept("%")) {
        // The remainder takes the sign of the left side: `-7 % 3` is -1.
        value = std::fmod(Number(value), Number(Unary()));
      } else {
        return value;
      }
    }
  }

  Value Unary() {
    if (Accept("-")) return -Number(Operand());
    if (Accept("!")) return Truth(!IsTrue(TextOf(Operand())));
    return Operand();
  }

  Value Operand() {
    if (Accept("(")) {
      Value value = Choice();
      Expect(")");
      return value;
    }
    if (Accept("'")) {
      std::string text(Consume(rest_.find('\'')));
      Expect("'");
      return text;
    }
    // The colour stays text here; its digits are checked only when a function passes it to Colour.
    if (Accept("#")) return "#" + std::string(Consume(NameLength(rest_)));
    Accept("$");
    if (!rest_.empty() && StartsName(rest_.front())) {
      const std::string_view name = Consume(NameLength(rest_));
      if (Accept("(")) return Call(name, Arguments());
      const auto found = scope_.find(name);
      if (found == scope_.end()) Fail(fmt::format("unknown parameter '{}'", name));
      return found->second;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), number);
    if (error != std::errc()) Fail("expected a value");
    Consume(static_cast<std::size_t>(end - rest_.data()));
    return number;
  }

  // At least one argument is needed: `f()` fails as a missing value.
  std::vector<Value> Arguments() {
    std::vector<Value> arguments;
    do {
      arguments.push_back(Choice());
    } while (Accept(","));
    Expect(")");
    return arguments;
  }

  Value Call(std::string_view name, const std::vector<Value>& arguments) const {
    const auto is = [&](std::string_view function, std::size_t count) {
      return name == function && arguments.size() == count;
    };
    const auto number = [&](std::size_t i) { return Number(arguments[i]); };
    if (is("sin", 1)) return std::sin(number(0) * kRadiansPerDegree);
    if (is("cos", 1)) return std::cos(number(0) * kRadiansPerDegree);
    if (is("floor", 1)) return std::floor(number(0));
    if (is("round", 1)) return std::round(number(0));
    if (is("abs", 1)) return std::abs(number(0));
    if (is("sqrt", 1)) return std::sqrt(number(0));
    if (is("rand", 1)) return Scatter(number(0));
    if (is("min", 2)) return std::min(number(0), number(1));
    if (is("max", 2)) return std::max(number(0), number(1));
    // `pad(7, 3)` gives "007". Longer text is not cut, and the width is held between 1 and 32.
    if (is("pad", 2))
      return fmt::format("{:0>{}}", TextOf(arguments[0]), std::lround(std::clamp(number(1), 1.0, 32.0)));
    if (is("lighten", 2)) return Shade(arguments[0], 1, number(1));
    if (is("darken", 2)) return Shade(arguments[0], 0, number(1));
    // The first argument decides the kind: `mix(10, 20, 0.25)` is 12.5, while text that is no
    // number must be a colour.
    if (is("mix", 3)) {
      if (AsNumber(arguments[0])) return std::lerp(number(0), number(1), number(2));
      return Mix(Colour(arguments[0]), Colour(arguments[1]), number(2));
    }
    if (name == "pick" && arguments.size() > 1) {
      const auto count = std::ssize(arguments) - 1;
      // Adding the count makes negative indices wrap too: for `pick(-1, 'a', 'b', 'c')`, -1 % 3 is
      // -1, plus 3 is 2, so the result is 'c'.
      return arguments[static_cast<std::size_t>(1 + (std::lround(std::floor(number(0))) % count + count) % count)];
    }
    Fail(fmt::format("there is no function '{}' of {} arguments", name, arguments.size()));
  }

  Value Shade(const Value& value, float grey, double amount) const {
    const Color color = Colour(value);
    return Mix(color, {grey, grey, grey, color.a}, amount);
  }

  // Channels run from 0 to 1 and are clamped only when written, so an amount outside that range
  // still gives a valid colour. Halfway from black to white is 127.5, rounded to 128: "#808080".
  // Alpha is written only when it is not full.
  static Value Mix(const Color& a, const Color& b, double amount) {
    const Color mixed = a + (b - a) * static_cast<float>(amount);
    const auto byte = [](float channel) { return std::lround(std::clamp(channel, 0.0f, 1.0f) * 255); };
    const std::string rgb = fmt::format("#{:02x}{:02x}{:02x}", byte(mixed.r), byte(mixed.g), byte(mixed.b));
    return byte(mixed.a) == 255 ? rgb : fmt::format("{}{:02x}", rgb, byte(mixed.a));
  }

  std::string_view whole_;
  std::string_view rest_;
  const Scope& scope_;
  const SourcePlace& place_;
  int nesting_ = 0;
};

}  // namespace

std::string Substitute(std::string_view text, const Scope& scope, const SourcePlace& place) {
  std::string out;
  for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    out += text.substr(0, dollar);
    text.remove_prefix(dollar + 1);
    if (text.starts_with('{')) {
      // The first closing brace ends the expression, even inside quotes, so a quoted text cannot
      // contain one.
      const std::size_t end = text.find('}');
      if (end == std::string_view::npos) place.Fail("'${' has no closing brace");
      out += Evaluator(text.substr(1, end - 1), scope, place).Evaluate();
      text.remove_prefix(end + 1);
    } else if (!text.empty() && StartsName(text.front())) {
      const std::string_view name = text.substr(0, NameLength(text));
      const auto found = scope.find(name);
      if (found == scope.end()) place.Fail(fmt::format("unknown parameter '{}'", name));
      // Values go straight to the output and are not scanned again, so a `$` inside a value stays
      // as it is.
      out += found->second;
      text.remove_prefix(name.size());
    } else {
      // `$$` gives one dollar sign, and a dollar before anything else that starts no name stands
      // for itself.
      out += '$';
      if (text.starts_with('$')) text.remove_prefix(1);
    }
  }
  return out.append(text);
}

// This judges text, so a quoted '0.0' is true, while the number 0 arrives from TextOf as "0" and
// is false.
bool IsTrue(std::string_view value) { return !value.empty() && value != "0" && value != "false"; }

}  // namespace ZUVI
