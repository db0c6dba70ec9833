/*
 * Keeps a registry of bundles and moves each through its states: a copy with the promised digest
 * on disk makes it Not_Decryption, and opening that copy makes it ReadyToUse. Requests only join a
 * queue; OnUpdate starts the work, one load and one transfer at a time. A transfer runs from
 * Download through Downloaded to Finish or Fail, which answer the callbacks and free the slot for
 * the next. Init has to fill the registry first, since a name without an entry can only fail.
 * Unloading returns a bundle to Not_Decryption and leaves its file in place.
 */
#include "boot/asset_bundle_model.h"

#include "base/digest.h"
#include "base/guard.h"
#include "base/log.h"
#include "base/text.h"
#include "boot/get_config_model.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "net/config/game_config.h"
#include "net/wire/scramble.h"
#include "platform/profile.h"

namespace ZUVI {
namespace {

/// Without a byte for this long, a download has failed.
constexpr double kSilenceSeconds = 30;
/// A server that has said nothing for this long after the request is not going to send the bundle.
constexpr double kFirstByteSeconds = 20;

// The partial file lies beside the final one, so the closing rename stays within one folder and
// copies nothing.
std::filesystem::path PartOf(const std::filesystem::path& file) { return file.string() + ".part"; }

// Empty callbacks are skipped, since AddLoad2Ram queues whatever it is given. Each call has its
// own Guard.
template <class Callbacks, class... Args>
void CallEach(const Callbacks& callbacks, const Args&... args) {
  for (const auto& callback : callbacks) {
    if (callback) Guard("a bundle's callback", [&] { callback(args...); });
  }
}

// Gives the queue's end when the name is absent. Callers test for that, as StopDownload can remove
// an entry during its transfer.
template <class Queue>
auto FindPack(Queue& queue, const std::string& name) {
  return std::ranges::find_if(queue, [&](const auto& pack) { return pack.NamePack == name; });
}

}  // namespace

// The first call creates the component; later calls find it below the persistent node.
AssetBundleModel& AssetBundleModel::Instance() {
  if (const Ref<AssetBundleModel> model = World::Current().persistent().GetBelow<AssetBundleModel>()) return *model;
  return World::Current().persistent().AddChild("ABDownloader").Add<AssetBundleModel>();
}

// The file is named by the digest of the bundle's name, so slashes or other special characters in
// a name do not shape the path. Changing this rule would orphan the copies already on disk, and
// their bundles would be downloaded again.
std::filesystem::path AssetBundleModel::PathOf(const std::string& name) {
  return Service<Profile>().folder() / MD5String(name);
}

// Names already present are skipped, so a second call adds new bundles without resetting the state
// of known ones. An entry without a link gets the common prefix followed by its name; a game's
// link is taken as it stands.
void AssetBundleModel::Init() {
  const GetConfigModel& config = GetConfigModel::Instance();
  const JSONAssetBundlePackDefault& data = config.dataJsonServer.data;
  for (const JSONAssetBundlePackData& entry : data.Default) {
    if (entry.name.empty() || map.contains(entry.name)) continue;
    map[entry.name] = {.name = entry.name,
                       .link = entry.link.empty() ? data.Prefix + entry.name : entry.link,
                       .checksumServer = entry.checksum};
  }
  for (const JSONMiniGameResources& game : config.dataJsonResourcesXarnGame.Data) {
    if (game.gameId.empty() || map.contains(game.gameId)) continue;
    map[game.gameId] = {.name = game.gameId, .link = game.link, .checksumServer = game.checksum};
  }
}

AssetBundleModel::BundleModel* AssetBundleModel::GetOneDataBundle(const std::string& name) {
  const auto found = map.find(name);
  return found == map.end() ? nullptr : &found->second;
}

// Registers the name as ready with nothing to download or open, so load requests for it succeed at
// once. Unlike Init, this overwrites an existing entry.
void AssetBundleModel::AddBundleModelopenLinkWeb(const std::string& name) {
  map[name] = {
      .name = name, .link = name, .checksumServer = name, .checksumLocal = name, .state = StateBundle::ReadyToUse};
}

// Brings the state in line with the disk. Digests are compared without regard to case, and an
// empty local digest counts as no copy. A good copy lifts NotDownload to Not_Decryption, while a
// bundle that is already open stays ReadyToUse.
void AssetBundleModel::CheckSum(const std::string& name) {
  BundleModel* entry = GetOneDataBundle(name);
  if (!entry) return;
  entry->checksumLocal = GetCheckSum(PathOf(name));
  if (entry->checksumLocal && entry->checksumLocal->empty()) entry->checksumLocal.reset();
  if (!entry->checksumLocal || ToLower(*entry->checksumLocal) != ToLower(entry->checksumServer)) {
    // A copy that is not the promised one is never opened; it is fetched again.
    if (entry->bundle) Service<Resources>().Unload(name);
    entry->bundle = false;
    entry->state = StateBundle::NotDownload;
  } else if (entry->state == StateBundle::NotDownload) {
    entry->state = StateBundle::Not_Decryption;
  }
}

// Requests for the same name share one entry, so the bundle is opened once and each caller gets
// the result. Unless the bundle is open already, the answer comes from a later OnUpdate.
void AssetBundleModel::AddLoad2Ram(const std::string& name, BundleDone done) {
  const BundleModel* entry = GetOneDataBundle(name);
  if (entry && entry->state == StateBundle::ReadyToUse) {
    if (done) done(name, "");
    return;
  }
  auto pack = FindPack(mapAdd2Ram, name);
  if (pack == mapAdd2Ram.end()) pack = mapAdd2Ram.insert(mapAdd2Ram.end(), Add2RamPack{.NamePack = name});
  pack->callback.push_back(std::move(done));
}

// Loads are served oldest first, downloads newest first: with A, B and C queued for download, C
// starts first.
void AssetBundleModel::OnUpdate() {
  if (isCanLoad2Ram && !mapAdd2Ram.empty()) Load(mapAdd2Ram.front().NamePack);
  if (canOpenThreadDownload && !DownloadContents.empty() && !DownloadContents.back().NamePack.empty()) {
    // StopDownloadAll lowers this flag; it rises again only here, when the next transfer starts.
    isAlowDownload = true;
    Download(DownloadContents.back().NamePack);
  }
}

void AssetBundleModel::Load(const std::string& name) {
  BundleModel* entry = GetOneDataBundle(name);
  // A bundle that nobody knows can never load: its requests are answered rather than left to block the queue.
  if (!entry) {
    const auto pack = FindPack(mapAdd2Ram, name);
    const std::vector<BundleDone> callbacks = std::move(pack->callback);
    mapAdd2Ram.erase(pack);
    return CallEach(callbacks, name, std::string(ERROR));
  }
  // Still on its way: the queue waits for it.
  if (entry->state != StateBundle::Not_Decryption) return;
  isCanLoad2Ram = false;
  const std::filesystem::path file = PathOf(name);
  Resources& resources = Service<Resources>();
  try {
    // A scrambled bundle is decoded in memory and opened from there, so its plain form is not
    // written to disk here. Others are opened straight from their file.
    if (IsScrambled(name)) {
      std::optional<wire::Bytes> bytes = wire::DecryptFile(GameConfig::Instance().keys.KeyEncryptAssetBundle, file);
      // Thrown so that an unreadable file takes the same path as one that the resources reject:
      // removed, and marked for a new download.
      if (!bytes) throw std::runtime_error("it cannot be read");
      resources.OpenMemory(name, std::move(*bytes));
    } else {
      resources.OpenFile(name, file);
    }
    entry->bundle = true;
    entry->state = StateBundle::ReadyToUse;
  } catch (const std::exception& failure) {
    // An undecodable copy is set aside, so that the next digest test fetches it again.
    Log::Warn("The bundle {} could not be opened: {}", name, failure.what());
    std::error_code ignored;
    std::filesystem::remove(file, ignored);
    entry->state = StateBundle::NotDownload;
  }
  const auto pack = FindPack(mapAdd2Ram, name);
  if (pack != mapAdd2Ram.end()) {
    const std::vector<BundleDone> callbacks = std::move(pack->callback);
    mapAdd2Ram.erase(pack);
    CallEach(callbacks, name, std::string(entry->bundle ? "" : ERROR));
  }
  isCanLoad2Ram = true;
}

// The file stays on disk, so the bundle can be opened again without a transfer.
void AssetBundleModel::AssetBundle_UnloadFile(const std::string& name) {
  BundleModel* entry = GetOneDataBundle(name);
  if (!entry || entry->state != StateBundle::ReadyToUse) return;
  if (entry->bundle) Service<Resources>().Unload(name);
  entry->bundle = false;
  entry->state = StateBundle::Not_Decryption;
}

// Load requests still waiting are dropped without an answer. Downloads are not touched.
void AssetBundleModel::AssetBundle_UnloadALLFile() {
  for (auto& [name, entry] : map) AssetBundle_UnloadFile(name);
  mapAdd2Ram.clear();
  isCanLoad2Ram = true;
}

// A name already queued, or even under way, gains the new callbacks instead of a second transfer.
// Both callbacks may be empty.
void AssetBundleModel::AddDownload(const std::string& name, BundleDone done, BundleProgress progress) {
  if (name.empty()) return;
  auto pack = FindPack(DownloadContents, name);
  if (pack == DownloadContents.end()) {
    pack = DownloadContents.insert(DownloadContents.end(), DownloadContent{.NamePack = name});
  }
  if (done) pack->callback.push_back(std::move(done));
  if (progress) pack->progress.push_back(std::move(progress));
}

void AssetBundleModel::Download(const std::string& name) {
  downloading_ = name;
  canOpenThreadDownload = false;
  // Fixed for the whole transfer, so that Report can add this bundle's share to what the group had
  // reached before it.
  groupStart_ = percentDownloadgroupCurent;
  // Progress starts at 0.01 before the first byte, and the transfer's own reports are held to the
  // same minimum so that the bar does not fall back to zero.
  Report(name, 0.01f);
  const BundleModel* entry = GetOneDataBundle(name);
  if (!entry || !IsHttpLink(entry->link)) return Fail(name);

  // The body goes to a temporary file, which becomes the bundle's copy only when whole and of the promised digest,
  // so that a cut download or a kill leaves no bundle that could be opened.
  const std::filesystem::path file = PathOf(name);
  std::error_code ignored;
  std::filesystem::remove(PartOf(file), ignored);
  HttpRequest request = HttpRequest::Download(entry->link, PartOf(file));
  // The limit is 2 GiB. The shift is made in 64 bits, because 1 << 31 in a 32-bit int is negative
  // and would widen to a huge number.
  request.maxBytes = std::uint64_t{1} << 31;
  request.idleTimeout = kSilenceSeconds;
  request.firstByteTimeout = kFirstByteSeconds;
  request.timeout = 0;
  transfer_ = Service<Http>().Send(
      *this, std::move(request), [this, name](const HttpResponse& response) { Downloaded(name, response); },
      [this, name](float fraction) { Report(name, std::max(0.01f, fraction)); });
}

void AssetBundleModel::Downloaded(const std::string& name, const HttpResponse& response) {
  // Let go first, so that a callback further down that calls StopDownloadAll finds no transfer to
  // cancel.
  transfer_.reset();
  const std::filesystem::path file = PathOf(name);
  std::error_code error;
  // A response that arrives while downloads are stopped is discarded, even if it is complete.
  if (!isAlowDownload) {
    std::filesystem::remove(PartOf(file), error);
    return Fail(name);
  }
  BundleModel* entry = GetOneDataBundle(name);
  const std::string digest = response.Ok() ? GetCheckSum(PartOf(file)).value_or("") : "";
  if (!entry || !response.Ok() || ToLower(digest) != ToLower(entry->checksumServer)) {
    if (response.Ok())
      Log::Warn("The bundle {} arrived with another digest than promised", name);
    else
      Log::Warn("The bundle {} could not be downloaded: {}", name, response.error);
    std::filesystem::remove(PartOf(file), error);
    // Callers can tell a full storage from other failures by this text.
    return Fail(name, response.unwritten ? FULL : ERROR);
  }
  std::filesystem::rename(PartOf(file), file, error);
  if (error) {
    Log::Warn("The bundle {} could not be kept: {}", name, error.message());
    return Fail(name);
  }
  // An older copy may still be open under this name; it is closed so that the next load reads the
  // new file.
  if (entry->bundle) Service<Resources>().Unload(name);
  entry->bundle = false;
  entry->checksumLocal = digest;
  // Set before Finish, because its callbacks may go on to open the bundle, and LoadSceneGroup
  // counts only members in this state.
  entry->state = StateBundle::Not_Decryption;
  Finish(name);
}

void AssetBundleModel::Report(const std::string& name, float fraction) {
  for (const DownloadContent& pack : DownloadContents) {
    if (pack.NamePack == name) CallEach(pack.progress, name, fraction);
  }
  if (OnDownloadGroupPercent &&
      std::ranges::find(listNameBundleForGroupDownload, name) != listNameBundleForGroupDownload.end()) {
    // Each member weighs the same, whatever its size in bytes. In a group of four that stood at
    // 0.25, half of the next bundle gives 0.25 + 0.5 / 4 = 0.375. The size cannot be zero, as the
    // name was just found in the list.
    percentDownloadgroupCurent = groupStart_ + fraction / static_cast<float>(listNameBundleForGroupDownload.size());
    Guard("a group's progress", [this] { OnDownloadGroupPercent(percentDownloadgroupCurent); });
  }
}

void AssetBundleModel::Fail(const std::string& name, const char* error) {
  const auto pack = FindPack(DownloadContents, name);
  if (pack != DownloadContents.end()) {
    const std::vector<BundleDone> callbacks = std::move(pack->callback);
    DownloadContents.erase(pack);
    CallEach(callbacks, name, std::string(error));
  }
  // The slot is freed even when no entry was found. StopDownload may have removed it during the
  // transfer, and the queue would otherwise stand still.
  canOpenThreadDownload = true;
  downloading_.clear();
}

void AssetBundleModel::Finish(const std::string& name) {
  const auto pack = FindPack(DownloadContents, name);
  if (pack != DownloadContents.end()) {
    // The callbacks are moved out and the entry erased before any of them runs, so one that
    // requests the same name again gets a fresh entry.
    const std::vector<BundleProgress> progress = std::move(pack->progress);
    const std::vector<BundleDone> callbacks = std::move(pack->callback);
    DownloadContents.erase(pack);
    CallEach(progress, name, 1.0f);
    CallEach(callbacks, name, std::string());
  }
  canOpenThreadDownload = true;
  downloading_.clear();
}

// Removes only the queue entry, and its callbacks get no answer. A transfer already under way runs
// to its end, and a good file is still kept.
void AssetBundleModel::StopDownload(const std::string& name) {
  const auto pack = FindPack(DownloadContents, name);
  if (pack != DownloadContents.end()) DownloadContents.erase(pack);
}

// Without the flag, silent bundles stay queued. The callbacks of removed entries are not answered.
void AssetBundleModel::StopDownloadAll(bool isStopSlientInclude) {
  const std::vector<std::string>& silent = GetConfigModel::Instance().dataJsonServer.data.Silent;
  std::erase_if(DownloadContents, [&](const DownloadContent& pack) {
    return isStopSlientInclude || std::ranges::find(silent, pack.NamePack) == silent.end();
  });
  isAlowDownload = false;
  // The transfer under way ends now; its callbacks are gone with its entry.
  if (transfer_) {
    transfer_->Cancel();
    transfer_.reset();
    std::error_code ignored;
    // The partial file is found through downloading_, so it has to go before that name is cleared.
    // A silent bundle that kept its place in the queue is fetched again from the start when its
    // turn comes.
    std::filesystem::remove(PartOf(PathOf(downloading_)), ignored);
    canOpenThreadDownload = true;
    downloading_.clear();
  }
}

// Includes the bundle being transferred, since its entry leaves the queue only at the end.
std::vector<std::string> AssetBundleModel::listDownLoadCurent() const {
  std::vector<std::string> names;
  for (const DownloadContent& pack : DownloadContents) names.push_back(pack.NamePack);
  return names;
}

std::optional<std::string> AssetBundleModel::nameSceneDuvEzDownloading() const {
  const JSONAssetBundlePackDefault& data = GetConfigModel::Instance().dataJsonServer.data;
  for (const DownloadContent& pack : DownloadContents) {
    const auto in = [&](const std::vector<std::string>& group) {
      return std::ranges::find(group, pack.NamePack) != group.end();
    };
    if (in(data.Silent)) continue;
    // The order of these tests decides for a bundle that several groups share: one in both Game2D
    // and Lobby counts as 2D. That group gives this scene name whatever the view mode.
    if (in(data.Game2D)) return "TestScene_kpd_updownview";
    if (in(data.Game3D)) return "TestScene";
    if (in(data.Lobby)) return "NewLobby";
  }
  return std::nullopt;
}

std::optional<std::string> AssetBundleModel::nameSceneXarnGameDownloading(
    const std::vector<std::string>& shownGames) const {
  // The queue's order decides, not that of the shown games.
  for (const DownloadContent& pack : DownloadContents) {
    if (std::ranges::find(shownGames, pack.NamePack) != shownGames.end()) return pack.NamePack;
  }
  return std::nullopt;
}

}  // namespace ZUVI
