/*
 * Runs the packer's steps over the sources and gathers what they make. Steps enter one table
 * before main, keyed by file extension or XML tag. RunSteps hands each source file to Process,
 * which routes it by area, folder and extension; where a step takes it, a StepRun gives that step
 * its input and collects its output. Files are processed in parallel, so each has its own Products
 * until all are joined at the end.
 */
#include "tools/packer/step.h"

#include <fmt/format.h>

#include <iterator>
#include <stdexcept>

#include "engine/content/format/expansion.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"
#include "tools/packer/parallel.h"
#include "tools/packer/products.h"

namespace ZUVI::tools {
namespace {

struct RegisteredStep {
  Step run;
  std::string_view code_digest;
};

/// By extension (".sounds") or by tag ("sound"). Filled before `main`, and only read afterwards.
std::map<std::string, RegisteredStep, std::less<>>& TheSteps() {
  // Built at the first call, so a step that registers from a static initialiser finds it ready
  // whichever file is initialised first.
  static std::map<std::string, RegisteredStep, std::less<>> steps;
  return steps;
}

// The digest covers the folder that the registering file lies in:
// "/src/tools/packer/sound/pack.cpp" is cut to "sound/pack.cpp" and then to "sound". Extensions
// and tags share the table without clashing, since an extension starts with a dot.
bool Register(std::string_view key, Step step, std::source_location from) {
  constexpr std::string_view kPacker = "tools/packer/";
  std::string_view file = from.file_name();
  if (const std::size_t at = file.rfind(kPacker); at != std::string_view::npos) file.remove_prefix(at + kPacker.size());
  if (!TheSteps().emplace(key, RegisteredStep{std::move(step), CodeDigest(file.substr(0, file.find('/')))}).second) {
    throw std::logic_error(fmt::format("two packer steps take '{}'", key));
  }
  return true;
}

// False means that no step has this key, which leaves the choice to the caller. `expand` is called
// only once a step is found, so other elements are not expanded for nothing; an empty one marks a
// step that takes files.
bool RunStep(std::string_view key, const SourceFile& file, const std::function<XmlNode()>& expand, Products& products) {
  const auto found = TheSteps().find(key);
  if (found == TheSteps().end()) return false;
  const XmlNode element = expand ? expand() : XmlNode();
  StepRun run(file, expand ? &element : nullptr, found->second.code_digest, products);
  found->second.run(run);
  return true;
}

/// The client parses the file itself, when it first needs one of its definitions.
void IndexMarkup(const SourceFile& file, Products& products) {
  const Blob text = Blob::Of(file.bytes);
  ForEachDefinition(ParseXml(file.bytes, file.name), [&](const XmlNode& node, const Scope& scope) {
    if (RunStep(node.tag, file, [&] { return Expand(node, BindDefaults(node, scope)); }, products)) return;
    const std::string name = Substitute(node.Require("name"), scope, node.place);
    // This goes round Products::Add, which would name a file for each entry: definitions from one
    // source all keep that source's name.
    products.resources.push_back({{node.tag, file.area, name, file.name}, text, node.place.Text()});
  });
}

// The order of the cases matters. Served files go out as they are except for .svg, which becomes a
// sheet like any other, and data/ comes before the extensions, so an .xml there is packed raw
// instead of parsed. Sheets of texts are passed over, because PackTexts reads them all together.
void Process(const SourceFile& file, Products& products) {
  const std::string extension = file.path.extension().string();
  if (IsServedArea(file.area) && extension != ".svg") {
    products.served[file.name.substr(std::string_view("content/sandbox/").size())] = Blob::Of(file.bytes);
  } else if (*file.path.begin() == "data") {
    const std::string name = file.path.lexically_relative("data").replace_extension().string();
    std::string bytes = file.bytes;
    // Fish-trace templates ship scrambled, as the game server's own would.
    if (name.starts_with("Game/TemplateFishTrace/"))
      wire::DecryptBytesMiniFile(wire::Keys().KeyEncryptMiniFile,
                                 {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    products.Add({"data", file.area, name}, Blob::Of(std::move(bytes)), file.name);
  } else if (extension == ".svg") {
    products.sheets.push_back(file);
  } else if (extension == ".xml") {
    IndexMarkup(file, products);
  } else if (extension != ".texts" && !RunStep(extension, file, {}, products)) {
    throw ContentError(file.name, "no packer step takes this kind of file; raw data belongs in data/");
  }
}

}  // namespace

// `from` must be handed on: taken afresh here, it would name this file and give the step the wrong
// code digest.
bool RegisterFileStep(std::string_view extension, Step step, std::source_location from) {
  return Register(extension, std::move(step), from);
}

bool RegisterElementStep(std::string_view tag, Step step, std::source_location from) {
  return Register(tag, std::move(step), from);
}

void Products::Add(PackEntry entry, Blob blob, std::string where) {
  entry.file = entry.kind + '/' + entry.Id();
  resources.push_back({std::move(entry), std::move(blob), std::move(where)});
}

// Each run writes only to its own slot, which needs no lock, and joining the slots in source order
// keeps the result independent of which thread finishes first.
Products RunSteps(const Sources& sources) {
  std::vector<Products> each(sources.files.size());
  ParallelFor(each.size(), [&](std::size_t i) { Process(sources.files[i], each[i]); });
  Products all;
  for (Products& some : each) {
    std::ranges::move(some.resources, std::back_inserter(all.resources));
    std::ranges::move(some.sheets, std::back_inserter(all.sheets));
    all.served.merge(some.served);
  }
  return all;
}

StepRun::StepRun(const SourceFile& file, const XmlNode* element, std::string_view codeDigest, Products& products)
    : file_(file), element_(element), code_digest_(codeDigest), products_(products) {
  if (element) Mirror(*element, document_);
}

void StepRun::Mirror(const XmlNode& node, pugi::xml_node parent) {
  pugi::xml_node copy = node.IsText() ? parent.append_child(pugi::node_pcdata) : parent.append_child(node.tag.c_str());
  if (node.IsText()) copy.set_value(node.text.c_str());
  // Where finds a node's line through this map, as pugixml's nodes do not carry one.
  lines_[copy] = node.place.line;
  for (const auto& [name, value] : node.attributes) copy.append_attribute(name.c_str()) = value.c_str();
  for (const XmlNode& child : node.children) Mirror(child, copy);
}

const std::string& StepRun::Area() const { return file_.area; }
std::string StepRun::Name() const { return element_ ? element_->Require("name") : file_.path.stem().string(); }
std::string StepRun::Text() const { return element_ ? WriteXml(*element_) : file_.bytes; }

void StepRun::Add(std::string_view kind, std::string_view name, std::string bytes, std::string_view details) {
  products_.Add({std::string(kind), Area(), std::string(name), {}, std::string(details)}, Blob::Of(std::move(bytes)),
                Where());
}

// The cache key is made of the code digest, the kind and `inputs`, but not the name or the
// details. A `make` whose bytes depend on the name must therefore have it in `inputs`, or two
// resources could share one result.
void StepRun::AddCached(std::string_view kind, std::string_view name, std::string_view inputs,
                        std::function<std::string()> make, std::string_view details) {
  // Without a digest, changed code would go on finding the bytes that the old code made.
  if (code_digest_.empty()) throw std::logic_error("a step that caches must live in a folder of tools/packer/");
  Blob blob = Blob::Costly(fmt::format("{} {} {}", code_digest_, kind, inputs),
                           [make = std::move(make)](const auto&) { return make(); });
  products_.Add({std::string(kind), Area(), std::string(name), {}, std::string(details)}, std::move(blob), Where());
}

void StepRun::AddSheet(std::string svg) {
  products_.sheets.push_back({Where() + " (generated)", Area(), Name() + ".svg", std::move(svg)});
}

// A step that takes files has no nodes, so the lookup fails and the file's name stands alone,
// without a line.
std::string StepRun::Where(pugi::xml_node at) const {
  const auto found = lines_.find(at ? at : Element());
  return found == lines_.end() ? file_.name : fmt::format("{}:{}", file_.name, found->second);
}

void StepRun::Fail(std::string_view problem, pugi::xml_node at) const { throw ContentError(Where(at), problem); }

}  // namespace ZUVI::tools
