/*
 * Writes the packer's output folder, rebuilding only the files whose inputs changed. WriteOutput
 * checks the names, sorts the products into packs, and plans each output as a key made from its
 * inputs plus a function that builds its bytes. Outputs whose key or size differs from the last
 * run's record are built in parallel. The order of saving that record matters: it goes out without
 * a stamp before an output is replaced, and with the stamp after the listing is written, so that
 * IsUpToDate accepts only a finished run.
 */
#include "tools/packer/output.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "base/digest.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "engine/content/format/archive.h"
#include "engine/content/format/content_error.h"
#include "engine/content/format/listing.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"
#include "tools/packer/parallel.h"

namespace ZUVI::tools {
namespace {

namespace fs = std::filesystem;

constexpr const char* kRecordFile = "last-run.json";
constexpr const char* kBundleFolder = "bundles/";

struct WrittenFile {
  std::string key;
  std::int64_t size = 0;
  std::string md5;
};
BOOST_DESCRIBE_STRUCT(WrittenFile, (), (key, size, md5))

struct LastRun {
  std::string stamp;
  std::map<std::string, WrittenFile> files;
};
BOOST_DESCRIBE_STRUCT(LastRun, (), (stamp, files))

struct Pack {
  PackIndex index;
  std::map<std::string, Blob> files;
  bool scrambled = false;
  std::set<std::string> groups;
};

// `blobs` and `make` refer into the packs and products they were planned from, which must outlive
// the plan and stay unchanged until `make` runs.
struct OutputFile {
  std::string key;
  std::vector<const Blob*> blobs;
  std::function<std::string()> make;
};

// A record that is missing or does not parse reads as an empty one, so the outputs count as
// changed.
LastRun ReadLastRun(const fs::path& folder) {
  return json::Parse<LastRun>(ReadWholeFile(folder / kRecordFile).value_or("")).value_or(LastRun());
}

// Compares the size alone, without reading the file. A missing file sets `error` and so is not
// intact.
bool IsIntact(const fs::path& file, const WrittenFile& written) {
  std::error_code error;
  return std::cmp_equal(fs::file_size(file, error), written.size) && !error;
}

void Write(const fs::path& file, std::string_view bytes) {
  if (!WriteWholeFile(file, bytes)) throw ContentError(file.string(), "cannot be written");
}

std::string ServedPath(std::string_view path) { return fmt::format("{}/{}", kServedFolder, path); }

void CheckNames(const Products& products) {
  // Maps a kind and id to the first product that has it. The problems are gathered before the
  // throw, so one run reports them together.
  std::map<std::string, const Product*> seen;
  std::vector<std::string> problems;
  for (const Product& product : products.resources) {
    const PackEntry& entry = product.entry;
    if (entry.name.empty() || HasControlCharacters(entry.name) ||
        (entry.name + entry.details).find_first_of("\t\n") != std::string::npos) {
      problems.push_back(fmt::format("{}: not a name for a {}: '{}'", product.where, entry.kind, entry.name));
    } else if (const auto [first, isNew] = seen.emplace(entry.kind + ' ' + entry.Id(), &product); !isNew) {
      problems.push_back(
          fmt::format("{}: the {} is also defined at {}", product.where, first->first, first->second->where));
    }
  }
  if (!problems.empty()) throw ContentError(Join(problems, "\n"));
}

std::map<std::string, Pack> SortIntoPacks(const Sources& sources, const Products& products) {
  std::map<std::string, Pack> packs;
  // Made before the loop, so it exists even if no area goes into it. The reference stays valid
  // because a std::map does not move its elements when others are added.
  Pack& builtIn = packs[std::string(kBuiltInBundle)];
  for (const auto& [name, area] : sources.areas) {
    if (IsServedArea(name)) continue;
    Pack& pack = packs[area.bundle];
    // One scrambled area scrambles the whole bundle.
    pack.scrambled |= area.scrambled;
    pack.groups.insert(area.groups.begin(), area.groups.end());
    pack.index.lookups[name] = sources.LookUps(name);
    if (area.also_built_in) builtIn.index.lookups[name] = sources.LookUps(name);
    if (!area.game.empty()) {
      pack.index.games[name] = area.game;
      if (area.also_built_in) builtIn.index.games[name] = area.game;
    }
  }
  for (const Product& product : products.resources) {
    const Area& area = sources.areas.at(product.entry.area);
    Pack* const own = &packs[area.bundle];
    // The set folds equal pointers, so a product whose area is not also built in, or whose own
    // bundle is the built-in one, is added once.
    for (Pack* pack : std::set{own, area.also_built_in ? &builtIn : own}) {
      pack->index.entries.push_back(product.entry);
      if (product.blob) pack->files.try_emplace(product.entry.file, *product.blob);
    }
  }
  // The index is itself a file of the pack, so it is written once the entries are complete.
  for (auto& [name, pack] : packs) pack.files[PackIndex::kFileName] = Blob::Of(pack.index.Write());
  return packs;
}

OutputFile PlanPack(const Pack& pack, const Cache& cache) {
  // This goes into the output's key, so a new scramble key rewrites the bundle even if its content
  // is the same.
  const std::string scrambleKey = pack.scrambled ? wire::Keys().KeyEncryptAssetBundle : "";
  OutputFile output{.key = scrambleKey};
  for (const auto& [name, blob] : pack.files) {
    output.key += name + blob.key;
    output.blobs.push_back(&blob);
  }
  output.key = MD5Hex(output.key);
  // `pack` and `cache` are captured by reference, but the local `scrambleKey` by value, since the
  // function runs after PlanPack has returned.
  output.make = [&pack, &cache, scrambleKey] {
    std::map<std::string, std::string> files;
    for (const auto& [name, blob] : pack.files) files[name] = cache.Load(blob);
    std::string bytes = Archive::Write(files);
    if (pack.scrambled)
      wire::DecryptBytesFile(scrambleKey, {reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()});
    return bytes;
  };
  return output;
}

/// A served bundle whose whole content the client also carries built in is known to the client by the digest of the
/// served file, which the built-in pack holds as the data "BUNDLE.digest", so that a server entry that names it is not
/// downloaded again.
void RecordBuiltInDigests(std::map<std::string, Pack>& packs, const Sources& sources, const Cache& cache) {
  Pack& builtIn = packs.at(std::string(kBuiltInBundle));
  bool added = false;
  for (auto& [name, pack] : packs) {
    if (name == kBuiltInBundle) continue;
    // `all_of` is true for an empty range, so a pack without areas is ruled out first.
    const bool whole = !pack.index.lookups.empty() && std::ranges::all_of(pack.index.lookups, [&](const auto& area) {
      const auto found = sources.areas.find(area.first);
      return found != sources.areas.end() && found->second.also_built_in;
    });
    if (!whole) continue;
    const auto shared = pack.index.lookups.begin();
    const OutputFile output = PlanPack(pack, cache);
    cache.Prepare(output.blobs);
    const std::string file = "digests/" + name;
    builtIn.index.entries.push_back({.kind = "data", .area = shared->first, .name = name + ".digest", .file = file});
    // The pack is not changed after this, so these are the bytes WriteOutput plans for it, and the
    // digest equals the listing's `md5`.
    builtIn.files[file] = Blob::Of(MD5Hex(output.make()));
    added = true;
  }
  // SortIntoPacks has already written this index, so it must be written again to hold the new
  // entries.
  if (added) builtIn.files[PackIndex::kFileName] = Blob::Of(builtIn.index.Write());
}

Listing List(const std::map<std::string, Pack>& packs, const Products& products, const LastRun& run) {
  Listing listing;
  for (const auto& [name, pack] : packs) {
    if (name == kBuiltInBundle) continue;
    const std::string path = kBundleFolder + name;
    const WrittenFile& file = run.files.at(ServedPath(path));
    listing.bundles.push_back(
        {name, path, file.size, file.md5, pack.scrambled, {pack.groups.begin(), pack.groups.end()}});
  }
  for (const auto& [path, blob] : products.served) {
    const WrittenFile& file = run.files.at(ServedPath(path));
    listing.files.push_back({path, file.size, file.md5});
  }
  return listing;
}

}  // namespace

bool IsUpToDate(const fs::path& folder, const std::string& stamp) {
  const LastRun last = ReadLastRun(folder);
  return last.stamp == stamp &&
         std::ranges::all_of(last.files, [&](const auto& file) { return IsIntact(folder / file.first, file.second); });
}

void WriteOutput(const Sources& sources, const Products& products, const Cache& cache, const fs::path& folder,
                 const std::string& stamp) {
  CheckNames(products);
  std::map<std::string, Pack> packs = SortIntoPacks(sources, products);
  RecordBuiltInDigests(packs, sources, cache);
  std::map<std::string, OutputFile> outputs;
  for (const auto& [name, pack] : packs) {
    outputs[name == kBuiltInBundle ? std::string(kBuiltInFile) : ServedPath(kBundleFolder + name)] =
        PlanPack(pack, cache);
  }
  for (const auto& [path, blob] : products.served) {
    outputs[ServedPath(path)] = {blob.key, {&blob}, [&cache, &blob] { return cache.Load(blob); }};
  }

  LastRun run = ReadLastRun(folder);
  std::vector<std::string> stale;
  std::vector<const Blob*> needed;
  for (const auto& [path, output] : outputs) {
    // Looking up a new path adds an empty record for it, which the parallel step below relies on.
    if (run.files[path].key == output.key && IsIntact(folder / path, run.files[path])) continue;
    stale.push_back(path);
    needed.insert(needed.end(), output.blobs.begin(), output.blobs.end());
  }
  cache.Prepare(needed);

  // If this run is cut short, the next must not trust the old record of a file that has been replaced.
  run.stamp.clear();
  for (const std::string& path : stale) run.files[path] = {};
  Write(folder / kRecordFile, json::Serialize(run));

  // Each call assigns its own existing record and `at` adds none, so the map's structure does not
  // change while threads use it. If a call throws, the record on disk keeps the cleared entries
  // and the next run builds those files again.
  ParallelFor(stale.size(), [&](std::size_t i) {
    const OutputFile& output = outputs.at(stale[i]);
    const std::string bytes = output.make();
    Write(folder / stale[i], bytes);
    run.files.at(stale[i]) = {output.key, std::ssize(bytes), MD5Hex(bytes)};
  });
  // The last run's listing is not in `outputs`, so it is removed here too and then written afresh.
  std::erase_if(run.files, [&](const auto& file) {
    if (outputs.contains(file.first)) return false;
    fs::remove(folder / file.first);
    return true;
  });

  const std::string listing = json::Serialize(List(packs, products, run));
  Write(folder / ServedPath(kListingFile), listing);
  // IsUpToDate checks the listing by its size, so `key` and `md5` stay empty.
  run.files[ServedPath(kListingFile)].size = std::ssize(listing);
  run.stamp = stamp;
  Write(folder / kRecordFile, json::Serialize(run));
}

}  // namespace ZUVI::tools
