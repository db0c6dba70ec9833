// Repeats, conditions, named values and parameters: the same in markup and in sheets of pictures.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/content/format/expression.h"
#include "engine/content/format/xml.h"

namespace ZUVI {

using ExpansionVisitor = std::function<void(const XmlNode& node, const Scope& scope)>;

/// Visits the children that `<repeat>`, `<let>` and `if` leave, each with its scope. They are not substituted yet.
void ForEachChild(const XmlNode& parent, Scope scope, const ExpansionVisitor& visit);

/// Visits the definitions of an XML file: the children of `<content>`, or else the root itself.
void ForEachDefinition(const XmlNode& root, const ExpansionVisitor& visit);

/// The node alone, substituted, without its children and without `if` and `params`.
XmlNode ExpandAttributes(const XmlNode& node, const Scope& scope);

/// The whole tree, substituted.
XmlNode Expand(const XmlNode& node, const Scope& scope);

/// `scope` with the `params` of `definition` added. `argument` gives a parameter's value, or nothing for its default.
Scope BindParameters(const XmlNode& definition, Scope scope, const SourcePlace& caller,
                     const std::function<std::optional<std::string>(std::string_view name)>& argument);

/// The same when no argument is given.
Scope BindDefaults(const XmlNode& definition, Scope scope);

}  // namespace ZUVI
