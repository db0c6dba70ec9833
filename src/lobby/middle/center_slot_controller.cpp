/*
 * Runs the slot list, the card list and the hot game's tile, and takes a tapped game through
 * download and loading to play. InitData makes records from the games known locally, FillRecords
 * adds the server's data, and the views show the sorted ids. CenterSlotModel holds the shared
 * state, and its StateViewShow tells late answers which list the player wants. Steps call each
 * other largely by sending actions, so a method is often entered again once its missing part has
 * arrived. OnTapSlot works this way: a finished download or load sends the same tap again.
 */
#include "lobby/middle/center_slot_controller.h"

#include <charconv>

#include "base/log.h"
#include "boot/get_config_model.h"
#include "boot/tracking.h"
#include "engine/content/prefab.h"
#include "engine/tasks/task.h"
#include "framework/language/tr.h"
#include "framework/loading/loader.h"
#include "framework/loading/loading_logic.h"
#include "framework/scene_panels.h"
#include "framework/stores/static_model.h"
#include "lobby/ask_stop_download.h"
#include "lobby/lobby_language_chanage.h"
#include "lobby/lobby_user.h"
#include "lobby/middle/center_slot_model.h"
#include "lobby/middle/config_room_gillrun_model.h"
#include "lobby/middle/game_list_view.h"
#include "lobby/middle/xarn_games.h"
#include "lobby/start/bundles.h"
#include "lobby/start/check_resources_lobby.h"
#include "net/config/game_config.h"
#include "net/web/web_service.h"
#include "platform/key_value_store.h"

namespace ZUVI {
namespace {

// CenterPanelController writes these flags under the same strings. StartLists removes a flag once
// it has acted on it, so it counts for one opening.
constexpr char kRoomListReturn[] = "bacbFBC";
constexpr char kCardListReturn[] = "backFCard";
constexpr char kLastGameKey[] = "key_last_xarngame_play";
// Seconds between two jackpot requests.
constexpr double kJackpotEvery = 20;

// The whole text must be a number that fits an int: "12" gives 12, while "12a", " 12", an empty
// text and one too large give nothing.
std::optional<int> ParseId(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

StaticModel& Flags() { return StaticModel::Instance(); }

}  // namespace

CenterSlotController::CenterSlotController() {
  AddEvent(KeyAction::CenterSlot_OnTapSlot, &CenterSlotController::OnTapSlot);
  AddEvent(KeyAction::CenterSlot_OnTapHotGame, &CenterSlotController::TapHotGame);
  AddEvent(KeyAction::CenterSlot_Show, &CenterSlotController::ShowSlots);
  AddEvent(KeyAction::CenterSlot_HideAll, &CenterSlotController::HideAll);
  AddEvent(KeyAction::CenterSlot_UpdateData, &CenterSlotController::UpdateData);
  AddEvent(KeyAction::CenterSlot_GetDataAllSlot, [this] { Start(ReadList(false), "slots"); });
  AddEvent(KeyAction::CenterSlot_GetDataAllCardGame, [this] { Start(ReadList(true), "cards"); });
  AddEvent(KeyAction::CenterSlot_UpdateJackpot, &CenterSlotController::RestartJackpots);
  AddEvent(KeyAction::CenterSlot_ShowListCardGame, &CenterSlotController::ShowCards);
  AddEvent(KeyAction::CenterSlot_StartChangeHotGame, &CenterSlotController::ChooseHotGame);
  AddEvent(KeyAction::CenterSlot_HideSlotGame, [this] {
    if (listSlotView) listSlotView->CenterSlot_HideSlotGame();
  });
  AddEvent(KeyAction::CenterSlot_HideCardGame, [this] {
    if (listCardView) listCardView->Hide();
  });
  AddEvent(KeyAction::CenterSlot_OnTapListCard, [] {
    if (!GetModule<CenterSlotModel>()) return;
    Tracking::LogEvent("QELO_SHOW_CARD_GAME");
    Notify(KeyAction::CenterSlot_ShowListCardGame);
  });
  AddEvent(KeyAction::CenterSlot_ShowListCardGameOK, [] {
    if (auto* model = GetModule<CenterSlotModel>()) model->StateViewShow = CenterSlotStateShow::Card;
  });
  AddEvent(KeyAction::CenterSlot_OnDeepLinkTapSlot, &CenterSlotController::OnDeepLinkTapSlot);
  // The slot list may report that it is shown after the fish rooms were chosen; it is then hidden
  // again.
  AddEvent(KeyAction::CenterSlot_OnShowListSlotOK, [] {
    const auto* model = GetModule<CenterSlotModel>();
    if (model && model->StateViewShow == CenterSlotStateShow::DuvEzChoose) Notify(KeyAction::CenterSlot_HideAll);
  });
  AddEvent(KeyAction::CenterSlot_OnSlotDownloadDone, &CenterSlotController::OnSlotDownloadDone);
  AddEvent(KeyAction::CenterSlot_PlayLightAnim, [] {});
  AddEvent(KeyAction::CenterSlot_DownloadNewSpriteSlot, [this] { DownloadPictures(false); });
  AddEvent(KeyAction::CenterSlot_DownloadNewSpriteCard, [this] { DownloadPictures(true); });
  AddEvent(KeyAction::CenterSlot_UpdatePercentDownload, &CenterSlotController::UpdatePercent);
  AddEvent(KeyAction::CenterSlot_UpdateViewCancleDownload, &CenterSlotController::ResetDownloadViews);
  AddEvent(KeyAction::CenterSlot_ForcusSlot, &CenterSlotController::Focus);
}

void CenterSlotController::OnStarted() { Start(StartLists(), "start"); }

Task CenterSlotController::StartLists() {
  // Both are needed: the model for the records, and isMidReady because the slot list attaches to a
  // node of the middle panel.
  co_await Until([] {
    const auto* check = GetModule<CheckResourcesLobbyModel>();
    return GetModule<CenterSlotModel>() && check && check->isMidReady;
  });
  CenterSlotModel& model = *GetModule<CenterSlotModel>();
  InitData(model);
  if (Flags().getValue<bool>(kRoomListReturn)) {
    Notify(KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun);
    // Removed after use, or each later lobby start would open the fish rooms again.
    Flags().RemoveKey(kRoomListReturn);
    // The fish rooms took over, so no slot list is attached here; ShowSlots attaches one when it
    // is first asked for.
    if (model.StateViewShow == CenterSlotStateShow::DuvEzChoose) {
      Notify(KeyAction::CenterSlot_HideAll);
      co_return;
    }
  }
  if (Flags().getValue<bool>(kCardListReturn)) {
    Notify(KeyAction::CenterSlot_OnTapListCard);
    Flags().RemoveKey(kCardListReturn);
    co_return;
  }
  // The list is shown first with whatever the model holds, and ReadList shows it again when the
  // server's data is in.
  AttachSlotList([] {
    Notify(KeyAction::CenterSlot_Show);
    Notify(KeyAction::CenterSlot_GetDataAllSlot);
  });
}

void CenterSlotController::InitData(CenterSlotModel& model) {
  IXarnGames& games = XarnGames();
  // ReadList may run this a second time, so containers that already exist are kept rather than
  // emptied.
  if (!model.listSlotIcon) model.listSlotIcon.emplace();
  if (!model.listCardIcon) model.listCardIcon.emplace();
  for (const std::string& id : games.GetListShowGame()) {
    OneSlotIconData record;
    // A web link is looked for first, so an id known in both places becomes a web game. Such a
    // record has no separate name and uses its id.
    if (const auto web = games.GetOneDataOpenLinkWeb(id)) {
      record.Name = record.ID = web->ID;
      record.IsCardGame = web->isCardGame;
    } else if (const auto game = games.GetDataOneGame(id)) {
      record.Name = game->Name;
      record.ID = game->ID;
      record.IsCardGame = game->isCardGame;
    } else {
      // An id that neither lookup knows gets no record.
      continue;
    }
    CenterSlotModel::Put(record.IsCardGame ? *model.listCardIcon : *model.listSlotIcon, std::move(record));
  }
}

// Adds the server's fields to the records that InitData made. The chosen record list must exist,
// because it is dereferenced at the end; ReadList waits for that before calling.
bool CenterSlotController::FillRecords(CenterSlotModel& model, const JSONAllSlotInfo& answer, bool cards) {
  auto& records = cards ? model.listCardIcon : model.listSlotIcon;
  for (const JSONAllSlotInfoDetail& entry : answer.Data) {
    OneSlotIconData* record = CenterSlotModel::Find(records, entry.GameId);
    // A game the server lists but this client has no record for is skipped, so the answer cannot
    // add games.
    if (!record) continue;
    record->HorizontalSprite_url = entry.HorizontalImageUrl;
    record->VerticalSprite_url = entry.ImageUrl;
    record->HorizontalSprite_Checksum = entry.HorizontalImageUrlCheckSum;
    record->VerticalSprite_Checksum = entry.ImageUrlCheckSum;
    record->SortOrder = entry.OrderNo;
    record->IsLight = entry.IsLight;
  }
  (cards ? model.ListCardSorted : model.ListSlotSorted) = CenterSlotModel::Sorted(*records);
  return true;
}

Task CenterSlotController::ReadList(bool cards) {
  const GetConfigModel& config = GetConfigModel::Instance();
  // A lobby that was opened without the start-up asks for its list itself, where the scene has the configuration's
  // controller; without it the list counts as not given.
  const std::string& asked = cards ? config.txtJSONAllCardInfo : config.txtJSONAllSlotInfo;
  const int ask = cards ? KeyAction::GetConfig_GetConfigCardUI : KeyAction::GetConfig_GetConfigSlotUI;
  if (asked.empty() && HasReceiver(ask)) {
    Notify(ask);
    // The reference looks into the shared configuration, so the wait sees the text as soon as it
    // is stored there.
    co_await Until([&asked] { return !asked.empty(); });
    // The list of games may have become known with the configuration, so the records are made
    // again before the views are woken.
    if (auto* model = GetModule<CenterSlotModel>()) InitData(*model);
    if (listSlotView) listSlotView->Wake();
    if (listCardView) listCardView->Wake();
  }
  const JSONAllSlotInfo& answer = cards ? config.dataJSONAllCardInfo : config.dataJSONAllSlotInfo;
  // Slots need a Result of 1 as well as entries; for cards the entries alone decide.
  const bool failed = answer.Data.empty() || (!cards && answer.Result != 1);
  if (failed && !cards) {
    // Without slot games the fish-room list is the lobby's home.
    Flags().updateValue(kRoomListReturn, true);
    Notify(KeyAction::CenterPanel_OnTapButtonOpenListRoomGillrun);
    Notify(KeyAction::CenterPanel_HideHome);
    Notify(KeyAction::TopPanel_ActiveButtonHome, false);
    co_return;
  }
  if (failed) {
    if (listSlotView) listSlotView->ActiveButtonListCard(false);
    Flags().updateValue(kRoomListReturn, true);
    // A card view exists once the player has asked for the cards, so the notice appears in answer
    // to that wish and not during a silent read.
    if (listCardView) {
      listCardView->Hide();
      Notify(KeyAction::HotFix_ShowPopUpComingSoon);
    }
    co_return;
  }
  // FillRecords dereferences the record list, so the task waits until InitData has created it.
  co_await Until([cards] {
    const auto* model = GetModule<CenterSlotModel>();
    return model && (cards ? model->listCardIcon : model->listSlotIcon).has_value();
  });
  CenterSlotModel& model = *GetModule<CenterSlotModel>();
  if (!cards) Notify(KeyAction::CenterSlot_UpdateJackpot);
  FillRecords(model, answer, cards);
  if (cards) {
    // The player may have gone elsewhere while the answer was on its way, so the list is shown
    // again just when cards are still the chosen view.
    if (model.StateViewShow == CenterSlotStateShow::Card) Notify(KeyAction::CenterSlot_ShowListCardGame);
    Notify(KeyAction::CenterSlot_DownloadNewSpriteCard);
  } else {
    // This first choice may find no picture yet. DownloadPictures sends the action again for each
    // picture that arrives, and the tile ignores empty ones until then.
    Notify(KeyAction::CenterSlot_StartChangeHotGame);
    Notify(KeyAction::CenterSlot_DownloadNewSpriteSlot);
    if (model.StateViewShow == CenterSlotStateShow::Slot) Notify(KeyAction::CenterSlot_Show);
  }
}

void CenterSlotController::DownloadPictures(bool cards) {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  if (!model) return;
  const auto& records = cards ? model->listCardIcon : model->listSlotIcon;
  if (!records) return;
  for (const OneSlotIconData& record : *records) {
    // Each game has a horizontal and a vertical picture with its own link and checksum, so 10
    // games make 20 requests.
    for (const bool wide : {true, false}) {
      const std::string& link = wide ? record.HorizontalSprite_url : record.VerticalSprite_url;
      const std::string& digest = wide ? record.HorizontalSprite_Checksum : record.VerticalSprite_Checksum;
      Loader::Instance().DownloadRuntime<Picture>(
          link, digest, this, [id = record.ID, cards, wide](std::shared_ptr<const Picture> picture) {
            // The model and the record are looked up again by id, since a pointer taken at the
            // time of the request might no longer be valid when the picture arrives.
            CenterSlotModel* model = GetModule<CenterSlotModel>();
            if (!picture || !model) return;
            OneSlotIconData* held = CenterSlotModel::Find(cards ? model->listCardIcon : model->listSlotIcon, id);
            if (!held) return;
            (wide ? held->HorizontalSprite : held->VerticalSprite) = *picture;
            // Repaints the game's tile and lets the hot game be chosen anew, as this may be the
            // picture it was waiting for.
            Notify(KeyAction::CenterSlot_UpdateData, id);
            Notify(KeyAction::CenterSlot_StartChangeHotGame);
          });
    }
  }
}

void CenterSlotController::UpdateData(const std::string& id) {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  // Nothing is repainted for an id without a record; otherwise the record's kind decides which of
  // the two views gets it.
  const OneSlotIconData* record = model ? model->getOneData(id) : nullptr;
  if (!record) return;
  if (record->IsCardGame) {
    if (listCardView) listCardView->UpdateData(id, *record);
  } else if (listSlotView) {
    listSlotView->UpdateData(id, *record);
  }
}

// Adds the slot list to the middle panel's content node. When the list exists already, or the
// panel is not there, nothing happens and followUp is not run.
void CenterSlotController::AttachSlotList(std::function<void()> followUp) {
  if (listSlotView) return;
  const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelMid);
  const Ref<Node> content =
      panel ? panel->Find(std::string(KeyResLobby::LOADER_NewLB_Pre_MidPanelView) + "/_ScrollView/_Viewport/_Content")
            : Ref<Node>();
  if (!content) return;
  // Must be set before followUp, which sends CenterSlot_Show: ShowSlots would otherwise find no
  // list and try to attach one again.
  listSlotView = content->Add<CenterPanel_ListSlot>();
  if (followUp) followUp();
}

void CenterSlotController::ShowSlots() {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  if (!model) return;
  // While the fish-room list is up, a late request for the slot list would show both at once.
  if (const auto* rooms = GetModule<ConfigRoomGillrunModel>(); rooms && rooms->isShowInUI) return;
  // Set before the list exists, so that a slot answer arriving later knows it is still wanted.
  model->StateViewShow = CenterSlotStateShow::Slot;
  // The follow-up enters this method again with the list attached, and that second pass shows it.
  if (!listSlotView) {
    AttachSlotList([] {
      Notify(KeyAction::CenterSlot_Show);
      Notify(KeyAction::CenterSlot_GetDataAllSlot);
    });
    return Notify(KeyAction::CenterSlot_HideCardGame);
  }
  listSlotView->AddOpenWeb(XarnGames().AllSlotOpenWeb());
  // Before the server's answer there is no sorted list, and the view is left without games until
  // ReadList sends CenterSlot_Show again.
  if (model->ListSlotSorted) {
    listSlotView->Show(*model->ListSlotSorted);
    listSlotView->PlayEffectSequence();
    for (const std::string& id : *model->ListSlotSorted) {
      // A game without a bundle state, such as one that BundleStateOf does not know, keeps its
      // tile as it is.
      if (const auto state = BundleStateOf(id)) listSlotView->UpdateStateDownload(id, *state);
    }
  }
  const GameConfig& config = GameConfig::Instance();
  // The way to the card games is offered when both conditions hold; one of them is not enough.
  listSlotView->ActiveButtonListCard(config.IsSimInBettingCountry && config.CanShowBettingUI());
  Notify(KeyAction::CenterSlot_HideCardGame);
}

void CenterSlotController::HideAll() {
  // Leaves StateViewShow alone, so callers that change the view set the state themselves.
  Notify(KeyAction::CenterSlot_HideCardGame);
  Notify(KeyAction::CenterSlot_HideSlotGame);
}

void CenterSlotController::ShowCards() {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  if (!model) return;
  model->StateViewShow = CenterSlotStateShow::Card;
  // The first request loads the view, then asks for the card data. ReadList sends
  // CenterSlot_ShowListCardGame when that data is in and cards are still chosen, and this method
  // then goes on below.
  if (!listCardView) {
    return LoadCardList([] {
      Notify(KeyAction::CenterSlot_GetDataAllCardGame);
      const auto* model = GetModule<CenterSlotModel>();
      // The fish rooms may have been opened during the load, and the new card list must not cover
      // them.
      if (model && model->StateViewShow == CenterSlotStateShow::DuvEzChoose) Notify(KeyAction::CenterSlot_HideAll);
    });
  }
  HideWaiting();
  // Checked before the slot list is hidden, so a player without card games stays where they were
  // and gets the notice.
  if (!model->ListCardSorted || model->ListCardSorted->empty()) return Notify(KeyAction::HotFix_ShowPopUpComingSoon);
  Notify(KeyAction::CenterSlot_HideSlotGame);
  // Hides the fish and hot game tiles, which would otherwise stand beside the cards.
  Notify(KeyAction::CenterPanel_OnLoadingShow);
  listCardView->AddOpenWeb(XarnGames().AllCardOpenWeb());
  listCardView->ShowCards(*model->ListCardSorted);
  listCardView->PlayEffectSequence();
  for (const std::string& id : *model->ListCardSorted) {
    if (const auto state = BundleStateOf(id)) listCardView->UpdateStateDownload(id, *state);
  }
}

void CenterSlotController::LoadCardList(std::function<void()> followUp) {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  // While a load is running, a second request is dropped together with its followUp; the first
  // one's followUp does the work.
  if (listCardView || !model || model->isLoadProgress) return;
  model->isLoadProgress = true;
  Loader::Instance().LoadAsync<Prefab>(KeyResLobby::LOADER_NewLb_Pre_ListCardGame, this,
                                       [this, followUp = std::move(followUp)](std::shared_ptr<const Prefab> prefab) {
                                         const Ref<Node> panel = FindScenePanel(KeyResLobby::NAME_PanelMid);
                                         if (prefab && panel && !listCardView) {
                                           Node& list = prefab->Instantiate(*panel);
                                           list.SetName(KeyResLobby::LOADER_NewLb_Pre_ListCardGame);
                                           list.MoveToFront();
                                           LobbyLanguageChanage::FillLabels(list);
                                           listCardView = list.Add<CenterPanel_ListCardGame>();
                                         }
                                         // Runs even when no view could be made, so the card data
                                         // is still requested.
                                         if (followUp) followUp();
                                         // Released after followUp: if that leads back here
                                         // without a view, the flag stops another load from
                                         // starting inside this one.
                                         if (auto* model = GetModule<CenterSlotModel>()) model->isLoadProgress = false;
                                       });
}

void CenterSlotController::Focus(XarnGameType game, std::optional<Action> done) {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  const OneSlotIconData* record = model ? model->getOneData(static_cast<int>(game)) : nullptr;
  // Only the slot list can be focused. For a card game, an unknown game or a list not yet
  // attached, done is not called.
  if (!record || record->IsCardGame || !listSlotView) return;
  // An absent action becomes an empty one, which the callback tests before running.
  listSlotView->CenterSlot_ForcusSlot(record->ID, [done = done.value_or(Action())] {
    if (done) done();
  });
}

// Opening a game

void CenterSlotController::OnTapSlot(const std::string& id) {
  // The player is leaving for a slot or card game, so the return from it must not open the fish
  // rooms.
  Flags().updateValue(kRoomListReturn, false);
  if (!PassLoginGate([id] { Notify(KeyAction::CenterSlot_OnTapSlot, id); })) return;
  if (id.empty()) return;
  ShowWaiting();
  IXarnGames& games = XarnGames();
  if (const auto web = games.GetOneDataOpenLinkWeb(id); web && !web->linkOpenWeb.empty()) {
    // For these games the link text is a number, so "37" opens article 37 and a text that is not
    // wholly a number is an error.
    const std::optional<int> article = ParseId(web->linkOpenWeb);
    if (!article) {
      HideWaiting();
      return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
    }
    return Notify(KeyAction::PopupMiniGame_ClickGame, *article);
  }
  // One download at a time: while one runs, a tap asks about stopping it, even if the tapped game
  // is ready to play.
  if (!RunningDownload().empty()) {
    HideWaiting();
    return AskStopDownload([] {
      Notify(KeyAction::CenterPanel_UpdateViewCancleDownload);
      Notify(KeyAction::CenterSlot_UpdateViewCancleDownload);
      Notify(KeyAction::TutorialQelo_Skip);
    });
  }
  const std::optional<StateBundle> state = BundleStateOf(id);
  const std::optional<DataOneGameXarn> game = games.GetDataOneGame(id);
  if (!state || !game) {
    HideWaiting();
    return ShowPopupOneBtn(Tr("key_error_open_game_slot"));
  }
  // Coming back from a card game opens the card list again; a slot game clears the flag.
  Flags().updateValue(kCardListReturn, game->isCardGame);
  GiveDownloadState(id, static_cast<int>(*state));
  // The states are stages on one road: a game not downloaded is fetched, a downloaded one is
  // loaded into memory, and a ready one starts. Download and the load callback each send the tap
  // again to reach the next stage.
  switch (*state) {
    case StateBundle::ReadyToUse:
      HideWaiting();
      // Games are started by number, so an id that ParseId turns down starts nothing.
      if (const std::optional<int> number = ParseId(id)) games.PlayXarnGame(*number);
      return;
    case StateBundle::Not_Decryption: {
      // A downloaded game is loaded, and opens, behind the loading overlay; a game that fails to load takes it away.
      ShowWaiting();
      auto load = [id] {
        BundleDone loaded = [id](const std::string&, const std::string& error) {
          if (error.empty()) {
            // On success the overlay is left up, and the repeated tap is expected to find the
            // bundle ready and start the game.
            Notify(KeyAction::CenterSlot_OnTapSlot, id);
          } else {
            Notify(KeyAction::TutorialQelo_Skip);
            if (Loading_Logic* loading = Loading_Logic::Find()) loading->HideLoadingUI();
            ShowPopupOneBtn(Tr("key_error_open_game_slot"));
          }
          HideWaiting();
        };
        Notify(KeyAction::AssetBundle_Load2RamFile, id, std::move(loaded));
      };
      // With an overlay the load is handed to it; without one it runs at once, so the game opens
      // either way.
      if (Loading_Logic* loading = Loading_Logic::Find()) return loading->OnlyShowUI(std::move(load));
      return load();
    }
    case StateBundle::NotDownload: HideWaiting(); return Download(id, game->isCardGame);
  }
}

void CenterSlotController::Download(const std::string& id, bool cardGame) {
  // The download may end after this controller has gone, so the callback tests the Ref before it
  // touches any view.
  const Ref<CenterSlotController> self(this);
  BundleProgress progress = [](const std::string& name, float fraction) {
    // The views count in percent, so a fraction of 0.4 is sent as 40.
    Notify(KeyAction::CenterSlot_UpdatePercentDownload, name, fraction * 100);
  };
  BundleDone done = [self, id, cardGame](const std::string&, const std::string& error) {
    if (!self) return;
    if (!error.empty()) {
      Log::Warn("The game {} could not be downloaded: {}", id, error);
      Notify(KeyAction::TutorialQelo_Skip);
      // Zero progress and the NotDownload state put the tile back to how it was before the tap.
      Notify(KeyAction::CenterSlot_UpdatePercentDownload, id, 0.0f);
      self->GiveDownloadState(id, static_cast<int>(StateBundle::NotDownload));
      // A phone short of space is told so: the server is not to blame, and trying again will not help.
      return ShowPopupOneBtn(Tr(error == AssetBundleModel::FULL ? "key_storage_full" : "key_error_open_game_slot"));
    }
    const auto* model = GetModule<CenterSlotModel>();
    if (!model) return;
    // The game opens by itself only while the list of its kind is still shown. A slot game that
    // finishes while the player looks at the cards stays downloaded for a later tap.
    const bool listShown = (model->StateViewShow == CenterSlotStateShow::Card && cardGame) ||
                           (model->StateViewShow == CenterSlotStateShow::Slot && !cardGame);
    if (listShown) Notify(KeyAction::CenterSlot_OnTapSlot, id);
  };
  Notify(KeyAction::AssetBundle_DownloadFile, id, std::move(done), std::move(progress));
}

void CenterSlotController::GiveDownloadState(const std::string& id, int state) {
  const auto bundle = static_cast<StateBundle>(state);
  // The id's kind is not looked up here; both views are told, whichever of them exist.
  if (listCardView) listCardView->UpdateStateDownload(id, bundle);
  if (listSlotView) listSlotView->UpdateStateDownload(id, bundle);
}

void CenterSlotController::OnDeepLinkTapSlot(const std::string& id) {
  const auto game = id.empty() ? std::nullopt : XarnGames().GetDataOneGame(id);
  const auto* model = GetModule<CenterSlotModel>();
  if (!game || !model) return;
  // The matching list is brought up before the tap is sent, so the download callback finds its
  // list shown and can open the game.
  if (game->isCardGame && model->StateViewShow != CenterSlotStateShow::Card) {
    Notify(KeyAction::CenterSlot_OnTapListCard);
  } else if (!game->isCardGame && model->StateViewShow != CenterSlotStateShow::Slot) {
    Notify(KeyAction::TopPanel_ShowHome);
  }
  Notify(KeyAction::CenterSlot_OnTapSlot, id);
}

void CenterSlotController::OnSlotDownloadDone(const std::string& id) {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  const OneSlotIconData* record = model && !id.empty() ? model->getOneData(id) : nullptr;
  if (!listSlotView || !record) return;
  const bool cards = model->StateViewShow == CenterSlotStateShow::Card;
  // A card game goes on while cards are shown, a slot game in any other view; otherwise the
  // finished download is left for a later tap.
  if (cards == record->IsCardGame) Notify(KeyAction::CenterSlot_OnTapSlot, id);
}

void CenterSlotController::UpdatePercent(const std::string& id, float percent) {
  if (listCardView) listCardView->DownloadPercentCurrent(id, percent);
  if (listSlotView) listSlotView->DownloadPercentCurrent(id, percent);
}

void CenterSlotController::ResetDownloadViews() {
  for (const std::string& id : XarnGames().GetListShowGame()) {
    // Read after the download was stopped, so the tile gets the bundle's present state and not the
    // one from before the tap.
    const std::optional<StateBundle> state = BundleStateOf(id);
    if (!state) continue;
    if (listCardView) {
      // The running progress is cleared first, and the state drawn after it decides the tile's
      // final look.
      listCardView->CancelDownload(id);
      listCardView->UpdateStateDownload(id, *state);
    }
    if (listSlotView) {
      listSlotView->CancelDownload(id);
      listSlotView->UpdateStateDownload(id, *state);
    }
  }
}

// Jackpots and the hot game

void CenterSlotController::RestartJackpots() {
  // The old loop has to end first, or each CenterSlot_UpdateJackpot would add another one and
  // multiply the requests.
  Stop("jackpots");
  Start(JackpotLoop(), "jackpots");
}

Task CenterSlotController::JackpotLoop() {
  // The loop ends at the first check that finds the node inactive, and it takes another
  // CenterSlot_UpdateJackpot to start it again.
  while (node().IsActive()) {
    // The answer is handled apart from the wait below, so requests go out three times a minute
    // however long an answer takes.
    WebService::Instance().GetSlotInfo_Jackpot().Then<std::vector<JackpotInfo>>(this, [this](const auto& answer) {
      // After a failed request the list keeps the figures it last showed.
      if (!answer.Ok() || !listSlotView) return;
      std::vector<JackpotInfo> jackpots = answer.Data;
      // Entries that fail the check are dropped one by one from a copy, and the rest still reach
      // the list.
      const auto dropped = std::erase_if(jackpots, [](const JackpotInfo& pots) { return !pots.Plausible(); });
      if (dropped > 0) Log::Warn("{} jackpots that cannot be right were left out", dropped);
      listSlotView->CenterSlot_UpdateJackpotData(jackpots);
    });
    co_await Seconds(kJackpotEvery);
  }
}

void CenterSlotController::ChooseHotGame() {
  CenterSlotModel* model = GetModule<CenterSlotModel>();
  if (!model || !model->ListSlotSorted || model->ListSlotSorted->empty()) return;
  const std::vector<std::string>& sorted = *model->ListSlotSorted;
  std::string last = Service<KeyValueStore>().GetString(kLastGameKey);
  // Without a last game the first of the sorted list is taken.
  if (last.empty()) last = sorted.front();
  const OneSlotIconData* record = CenterSlotModel::Find(model->listSlotIcon, last);
  // The remembered game needs a record among the slots and a loaded horizontal picture; a card
  // game or a picture still on its way leads to the first game instead.
  if (record && record->HorizontalSprite) {
    const auto position = std::ranges::find(sorted, last);
    if (position != sorted.end()) {
      // TapHotGame opens the game at this index, so it must match the picture sent. With the
      // sorted ids "5", "9", "12" and "9" as the last game, it is 1.
      model->CurrentIndexHotGameShowing = static_cast<int>(position - sorted.begin());
      return Notify(KeyAction::CenterPanel_UpdateHotGame, record->HorizontalSprite);
    }
  }
  model->CurrentIndexHotGameShowing = 0;
  const OneSlotIconData* first = CenterSlotModel::Find(model->listSlotIcon, sorted.front());
  // The picture may still be empty; the middle panel then changes nothing, and the next download
  // chooses again.
  Notify(KeyAction::CenterPanel_UpdateHotGame, first ? first->HorizontalSprite : Picture());
}

void CenterSlotController::TapHotGame() {
  const CenterSlotModel* model = GetModule<CenterSlotModel>();
  if (!model) return;
  std::string id;
  const int index = model->CurrentIndexHotGameShowing;
  // An index of -1, a missing list or an index past the end of a shorter new list falls back to
  // the last game's id. If that is empty too, OnTapSlot opens nothing.
  if (index != -1 && model->ListSlotSorted && index < static_cast<int>(model->ListSlotSorted->size())) {
    id = (*model->ListSlotSorted)[static_cast<std::size_t>(index)];
  } else {
    id = Service<KeyValueStore>().GetString(kLastGameKey);
  }
  Notify(KeyAction::CenterSlot_OnTapSlot, id);
}

}  // namespace ZUVI
