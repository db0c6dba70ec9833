/*
 * Reads XML into plain XmlNode trees that carry their source line, and writes such trees back as
 * text. ParseXml lets pugixml parse the buffer, then copies its tree through one TreeReader, whose
 * running line count ties each node to a place in the file. Malformed input, repeated attributes,
 * excess depth and a second root end in SourcePlace::Fail, which throws. Find and Require point
 * into the node's own attribute list, so Set and Take can invalidate what they returned.
 */
#include "engine/content/format/xml.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

#include "base/text.h"
#include "engine/content/format/content_error.h"

namespace ZUVI {
namespace {

constexpr int kMaxDepth = 100;

// Holds only a view of the text, so the caller's buffer must outlive the reader. The places it
// gives out share one copy of the file name.
class TreeReader {
 public:
  TreeReader(std::string_view text, std::string fileName)
      : text_(text), file_(std::make_shared<const std::string>(std::move(fileName))) {}

  /// Offsets are asked for in document order, so the lines are counted once.
  SourcePlace PlaceAt(std::ptrdiff_t offset) {
    const auto end = std::clamp<std::ptrdiff_t>(offset, counted_, std::ssize(text_));
    line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
    counted_ = end;
    return {file_, line_};
  }

  XmlNode Read(pugi::xml_node source, int depth) {
    XmlNode node{.place = PlaceAt(source.offset_debug())};
    // The root is read at depth 0, so 101 levels pass and the next one throws, which bounds the
    // recursion.
    if (depth > kMaxDepth) node.place.Fail("elements are nested too deeply");
    if (source.type() != pugi::node_element) {
      node.text = source.value();
      return node;
    }
    node.tag = source.name();
    for (const pugi::xml_attribute attribute : source.attributes()) {
      // pugixml accepts repeated attributes, so they are caught here. Only those copied so far are
      // searched.
      if (node.Find(attribute.name())) node.place.Fail(fmt::format("attribute '{}' is given twice", attribute.name()));
      node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : source.children()) node.children.push_back(Read(child, depth + 1));
    return node;
  }

 private:
  std::string_view text_;
  std::shared_ptr<const std::string> file_;
  std::ptrdiff_t counted_ = 0;
  int line_ = 1;
};

void AppendEscaped(std::string& out, std::string_view text) {
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out += c;
    }
  }
}

// Adds no white space between nodes. Text and values are escaped, while tags and attribute names
// are written as they are.
void Append(std::string& out, const XmlNode& node) {
  if (node.IsText()) return AppendEscaped(out, node.text);
  out.append("<").append(node.tag);
  for (const auto& [name, value] : node.attributes) {
    out.append(" ").append(name).append("=\"");
    AppendEscaped(out, value);
    out += '"';
  }
  out += '>';
  for (const XmlNode& child : node.children) Append(out, child);
  out.append("</").append(node.tag).append(">");
}

}  // namespace

std::string SourcePlace::Text() const { return fmt::format("{}:{}", file ? *file : "(generated)", line); }

void SourcePlace::Fail(std::string_view problem) const { throw ContentError(Text(), problem); }

const std::string* XmlNode::Find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

std::string XmlNode::Get(std::string_view name, std::string_view fallback) const {
  const std::string* value = Find(name);
  return value ? *value : std::string(fallback);
}

const std::string& XmlNode::Require(std::string_view name) const {
  const std::string* value = Find(name);
  if (!value) place.Fail(fmt::format("<{}> needs the attribute '{}'", tag, name));
  return *value;
}

void XmlNode::Set(std::string_view name, std::string value) {
  const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
  if (found != attributes.end()) {
    found->value = std::move(value);
  } else {
    attributes.push_back({std::string(name), std::move(value)});
  }
}

std::string XmlNode::Take(std::string_view name, std::string_view fallback) {
  std::string value = Get(name, fallback);
  std::erase_if(attributes, [&](const XmlAttribute& attribute) { return attribute.name == name; });
  return value;
}

// Element children have no `text` of their own, so they add nothing: " x", an element and "z "
// give "xz".
std::string XmlNode::Content() const {
  std::string content;
  for (const XmlNode& child : children) content += child.text;
  return std::string(Trim(content));
}

XmlNode ParseXml(std::string_view text, std::string fileName) {
  TreeReader reader(text, std::move(fileName));
  pugi::xml_document document;
  const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  // The reader has counted nothing yet, so any offset in the text can be turned into a line.
  if (!result) reader.PlaceAt(result.offset).Fail(fmt::format("malformed XML ({})", result.description()));
  XmlNode root = reader.Read(document.document_element(), 0);
  if (const pugi::xml_node second = document.document_element().next_sibling()) {
    reader.PlaceAt(second.offset_debug()).Fail("a file has one root element");
  }
  return root;
}

std::string WriteXml(const XmlNode& node) {
  std::string out;
  Append(out, node);
  return out;
}

// On false, `numbers` keeps what came before the bad word: "1 2 x" leaves 1 and 2.
bool ParseNumbers(std::string_view text, std::vector<float>& numbers) {
  numbers.clear();
  for (const std::string& word : SplitNonEmpty(text, " \t\r\n,")) {
    const auto number = ParseNumber<float>(word);
    if (!number) return false;
    numbers.push_back(*number);
  }
  return true;
}

}  // namespace ZUVI
