// An XML tree as a plain value, in which every element knows its file and line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ZUVI {

struct SourcePlace {
  std::shared_ptr<const std::string> file;
  int line = 0;

  /// "content/lobby/shop.xml:12"
  std::string Text() const;
  /// Throws a ContentError that names this place.
  [[noreturn]] void Fail(std::string_view problem) const;
};

struct XmlAttribute {
  std::string name;
  std::string value;
};

struct XmlNode {
  /// Empty for character data, which is in `text`.
  std::string tag{};
  std::vector<XmlAttribute> attributes{};
  std::vector<XmlNode> children{};
  std::string text{};
  SourcePlace place{};

  bool IsText() const { return tag.empty(); }
  const std::string* Find(std::string_view name) const;
  std::string Get(std::string_view name, std::string_view fallback = {}) const;
  /// Fails when the attribute is absent.
  const std::string& Require(std::string_view name) const;
  void Set(std::string_view name, std::string value);
  /// Removes the attribute and returns its value.
  std::string Take(std::string_view name, std::string_view fallback = {});
  /// The character data directly inside the element, trimmed.
  std::string Content() const;
};

/// The document's root element. Throws a ContentError when it is malformed.
XmlNode ParseXml(std::string_view text, std::string fileName);
std::string WriteXml(const XmlNode& node);

/// Numbers separated by white space or commas; false when anything else is there.
bool ParseNumbers(std::string_view text, std::vector<float>& numbers);

}  // namespace ZUVI
