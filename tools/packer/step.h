// A step turns one sort of source into resources. Each lives in a folder of tools/packer/ and registers itself.
#pragma once

#include <functional>
#include <map>
#include <pugixml.hpp>
#include <source_location>
#include <string>
#include <string_view>

#include "engine/content/format/content_error.h"
#include "engine/content/format/xml.h"

namespace ZUVI::tools {

struct SourceFile;
struct Products;

/// One run of a step, on one source file or one top-level XML element. Runs are parallel: share nothing mutable, and
/// let the output depend on the input alone. Throw a ContentError (see Fail) for a bad source.
class StepRun {
 public:
  /// `element` is null for a step that takes files.
  StepRun(const SourceFile& file, const XmlNode* element, std::string_view codeDigest, Products& products);

  const std::string& Area() const;
  /// The file's name without its extension, or the element's `name`.
  std::string Name() const;
  /// The file's bytes, or the element as text.
  std::string Text() const;
  /// The element, with `<repeat>` and `$parameters` expanded. Empty for a step that takes files.
  pugi::xml_node Element() const { return document_.document_element(); }
  const SourceFile& File() const { return file_; }

  /// Adds a resource of this area. Its loader in the client gets `bytes` and `details` (one line).
  void Add(std::string_view kind, std::string_view name, std::string bytes, std::string_view details = {});

  /// The same for bytes that are costly to make. `make` runs later, on any thread, and only if neither `inputs` nor the
  /// code in the step's folder is in the cache: it captures by value, and `inputs` covers all that it depends on.
  void AddCached(std::string_view kind, std::string_view name, std::string_view inputs,
                 std::function<std::string()> make, std::string_view details = {});

  /// Adds a generated sheet of pictures (docs/content.md), as if it were a file of this area.
  void AddSheet(std::string svg);

  /// "content/lobby/sounds.xml:12", for `at` or else this run's element or file.
  std::string Where(pugi::xml_node at = {}) const;
  [[noreturn]] void Fail(std::string_view problem, pugi::xml_node at = {}) const;

 private:
  void Mirror(const XmlNode& node, pugi::xml_node parent);

  const SourceFile& file_;
  const XmlNode* element_;
  pugi::xml_document document_;
  std::map<pugi::xml_node, int> lines_;
  std::string_view code_digest_;
  Products& products_;
};

using Step = std::function<void(StepRun&)>;

/// Runs `step` for each file with this extension (".sounds"). Returns true:
///   const bool kRegistered = RegisterFileStep(".sounds", PackSounds);
bool RegisterFileStep(std::string_view extension, Step step,
                      std::source_location from = std::source_location::current());

/// Runs `step` for each top-level XML element with this tag, which is then not passed on to the client as markup.
bool RegisterElementStep(std::string_view tag, Step step, std::source_location from = std::source_location::current());

}  // namespace ZUVI::tools
