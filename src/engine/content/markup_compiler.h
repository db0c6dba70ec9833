// Applies parameters, pieces and styles to a definition.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/catalogue.h"
#include "engine/content/markup_element.h"

namespace ZUVI {

/// Good for one definition.
class MarkupCompiler {
 public:
  MarkupCompiler(Resources& resources, const Catalogue& catalogue) : resources_(resources), catalogue_(catalogue) {}

  /// A prefab or a scene.
  std::shared_ptr<MarkupElement> CompileNodes(const Definition& definition);
  /// A clip or the like, to which no styles apply.
  std::shared_ptr<MarkupElement> CompileData(const Definition& definition);

 private:
  using Element = std::shared_ptr<MarkupElement>;
  using Elements = std::vector<Element>;
  using Definitions = std::vector<const Definition*>;

  /// Where in the sources the compiler is.
  struct Context {
    std::string area;
    std::string home;
    /// The pieces and prefabs being inserted, outermost first.
    Definitions inside{};
    /// What the innermost `<use>` has for its `<slot/>`.
    Elements* slot = nullptr;
    int depth = 0;
  };

  Element Begin(const XmlNode& source, const Scope& scope, const Context& context) const;
  void AddChildren(MarkupElement& parent, const XmlNode& source, const Scope& scope, const Context& context);
  /// `overrides` are the attributes of the `<use>` whose root this is.
  Element Compile(const XmlNode& source, const Scope& scope, Context context,
                  const std::vector<MarkupAttribute>& overrides);
  Element Insert(MarkupElement& use, Context context);
  void ApplyStyles(MarkupElement& element, const Context& context);
  /// `derived` are the styles that led here through `base`; `applied` all that the element has had.
  void ApplyStyle(MarkupElement& element, const Definition& style, Context context, Definitions derived,
                  Definitions& applied);
  /// The nearest definition that is not among `excluded`: so one may extend another of the same name.
  const Definition* LookUp(std::string_view kind, std::string_view name, const Context& context,
                           const Definitions& excluded) const;

  Resources& resources_;
  const Catalogue& catalogue_;
  bool styled_ = true;
};

}  // namespace ZUVI
