/*
 * Fills the statistics and history lists and runs the settings bar. The statistics are rebuilt at
 * once from the rounds held by TaiXiuDataSlotGame, while the history keeps its own entries and
 * merely marks itself stale on a change, to be rebuilt in OnLateUpdate. The bar opens its popups
 * through TaiXiuUIManager and closes itself as it does so. Amounts in the history stay in raw
 * coins and are multiplied by the manager's betRate only when written to a label.
 */
#include "games/table/taixiu/taixiu_panels.h"

#include <utility>

#include "engine/content/script.h"
#include "engine/scene/world.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"
#include "framework/language/tr.h"
#include "games/common/popup_layer.h"
#include "games/table/kit/amounts.h"
#include "games/table/kit/exit_buttons.h"
#include "games/table/kit/rules_page.h"
#include "games/table/taixiu/taixiu_data.h"
#include "games/table/taixiu/taixiu_game_manager.h"
#include "games/table/taixiu/taixiu_login.h"
#include "games/table/taixiu/taixiu_ui_manager.h"

namespace ZUVI::XARN::TaiXiu {
namespace {

constexpr Color kGreen{0.45f, 0.95f, 0.45f, 1};
constexpr Color kRed{1, 0.35f, 0.3f, 1};

// Without dice the three pictures are hidden, not emptied, so a reused row cannot show the dice of
// the entry it held before.
void ShowDice(Node& row, const std::optional<Dice>& dice) {
  for (int i = 0; i < 3; ++i) {
    const std::string path = "Dice/Die" + std::to_string(i);
    SetVisible(row, path, dice.has_value());
    if (dice) SetPicture(row, path, "dice_" + std::to_string((*dice)[static_cast<std::size_t>(i)]));
  }
}

// The sign and colour go by the raw amount. A positive one gets a plus and green; zero and losses
// get red and no added sign, as a negative number brings its own minus.
void ShowSigned(Text& label, std::int64_t amount) {
  const std::int64_t shown = amount * TaiXiuGameManager::instance()->betRate;
  label.SetText(amount > 0 ? "+" + TABLE::FormatNumber(shown) : TABLE::FormatNumber(shown));
  label.SetColor(amount > 0 ? kGreen : kRed);
}

std::string SpotKey(int spotId) {
  const Spot* spot = FindSpot(spotId);
  return spot ? "key_taixiu_spot_" + std::string(spot->name) : "key_taixiu_spot_Tai";
}

}  // namespace

// Statistics

TaiXiuTally TaiXiuTally::Of(const Dice& dice) {
  // Dice 2, 3, 6 sum to 11 and give one Le, one Tai and one each of faces 2, 3 and 6. Dice 4, 4, 4
  // sum to 12 and give one Chan, one Bao and three of face 4.
  TaiXiuTally tally;
  // Faces must be 1 to 6, as face - 1 is the index into six counters.
  for (const int face : dice) ++tally.countDice[static_cast<std::size_t>(face - 1)];
  (Sum(dice) % 2 == 0 ? tally.countChan : tally.countLe) = 1;
  // A triple is tested first because it counts as neither big nor small, whatever its sum.
  if (IsTriple(dice)) {
    tally.countBao = 1;
  } else {
    (Sum(dice) >= 11 ? tally.countTai : tally.countXiu) = 1;
  }
  return tally;
}

TaiXiuTally& TaiXiuTally::operator+=(const TaiXiuTally& other) {
  countChan += other.countChan;
  countLe += other.countLe;
  countTai += other.countTai;
  countXiu += other.countXiu;
  countBao += other.countBao;
  for (std::size_t i = 0; i < 6; ++i) countDice[i] += other.countDice[i];
  return *this;
}

// The row nodes set the limit: rounds beyond them are neither shown nor added to the totals. The
// totals start from zero on each call, so calling again does not count a round twice.
void TaiXiuThongKe::UpdateItemFollowData() {
  const auto& rounds = TaiXiuDataSlotGame::instance()->listItemResultThongKe();
  Node& rows = node().At("_box/Rows");
  totals = {};
  for (int i = 0; i < rows.ChildCount(); ++i) {
    Node& row = rows.Child(i);
    const bool shown = static_cast<std::size_t>(i) < rounds.size();
    row.SetActive(shown);
    if (!shown) continue;
    const Dice& dice = rounds[static_cast<std::size_t>(i)];
    const TaiXiuTally tally = TaiXiuTally::Of(dice);
    totals += tally;
    ShowDice(row, dice);
    SetText(row, "Sum", std::to_string(Sum(dice)));
    SetTextKey(row, "ChanLe", tally.countLe ? "key_taixiu_oddthuong" : "key_taixiu_eventhuong");
    // The row's caption goes by the sum alone, so 4, 4, 4 reads as big and also shows the triple
    // mark, while the totals count it under Bao only.
    SetTextKey(row, "TaiXiu", Sum(dice) >= 11 ? "key_taixiu_taithuong" : "key_taixiu_xiuthuong");
    SetVisible(row, "Triple", tally.countBao == 1);
  }
  SetVisible(node(), "_box/Empty", rounds.empty());
  Node& box = node().At("_box/Totals");
  SetText(box, "Chan", Tr("key_taixiu_eventhuong") + ": " + std::to_string(totals.countChan));
  SetText(box, "Le", Tr("key_taixiu_oddthuong") + ": " + std::to_string(totals.countLe));
  SetText(box, "Tai", Tr("Key_taixiu_taithuong") + ": " + std::to_string(totals.countTai));
  SetText(box, "Xiu", Tr("Key_taixiu_xiuthuong") + ": " + std::to_string(totals.countXiu));
  SetText(box, "Bao", Tr("Key_taixiu_bao") + ": " + std::to_string(totals.countBao));
  for (std::size_t face = 0; face < 6; ++face) {
    SetText(box, "Face" + std::to_string(face + 1) + "/Count", std::to_string(totals.countDice[face]));
  }
}

// History

void TaiXiuLichSu::AddData(std::int64_t idVan, std::vector<int> listBet, std::vector<std::int64_t> listCoinBet,
                           std::string md5, std::string key, std::optional<Dice> dice, std::int64_t coinWin) {
  // The oldest entry goes to make room, and a digest shown moves with its entry.
  if (entries_.Add(
          {idVan, std::move(listBet), std::move(listCoinBet), std::move(md5), std::move(key), dice, coinWin}) &&
      open_) {
    // Dropping the oldest entry moves the others down by one: an open entry 3 is now entry 2, and
    // if entry 0 was open, its digest goes with it.
    open_ = *open_ == 0 ? std::nullopt : std::optional(*open_ - 1);
  }
  Show();
}

void TaiXiuLichSu::HideMD5AllItem() {
  open_.reset();
  Show();
}

// At most one digest is open, so a tap on another entry closes the one before.
void TaiXiuLichSu::ShowMD5andKey(std::size_t index) {
  open_ = open_ == index ? std::nullopt : std::optional(index);
  Show();
}

// The flag is cleared before the rebuild, so several changes in one frame cost one pass.
void TaiXiuLichSu::OnLateUpdate() {
  if (!std::exchange(stale_, false)) return;
  ScrollView& list = node().At<ScrollView>("_box/List");
  SetVisible(node(), "_box/Empty", entries_.empty());
  FillList(list.Content(), entries_.size(), [&](Node& row, std::size_t i) {
    const Entry& entry = entries_[i];
    SetText(row, "Head/IdVan", std::to_string(entry.idVan));
    ShowSigned(TextAt(row, "Head/Result"), entry.coinWin);
    ShowDice(row.At("Head"), entry.dice);
    // Bets and coins are paired by position, so listCoinBet must be at least as long as listBet.
    FillList(row.At("Bets"), entry.listBet.size(), [&](Node& line, std::size_t k) {
      SetTextKey(line, "Spot", SpotKey(entry.listBet[k]));
      ShowSigned(TextAt(line, "Amount"), entry.listCoinBet[k]);
    });
    const bool open = open_ == i;
    SetVisible(row, "Digest", open);
    SetText(row, "Digest/Md5", "MD5:" + entry.md5);
    SetText(row, "Digest/Key", "KEY:" + entry.key);
    // The handler keeps the row's index, not its entry, so it has to be bound again whenever the
    // entries shift.
    OnTap(row, "Head", this, [this, i] { ShowMD5andKey(i); });
  });
}

// Settings bar

void TaiXiuSetting::OnCreated() {
  // The button that opens the bar is looked up from the parent, so it may sit beside this node;
  // without a parent the node itself is searched.
  Node& root = node().parent() ? *node().parent() : node();
  BindTap(root, "OpenSetting", this, [this] { ButtonOpenSetting(); });
  BindTap(node(), "Sound", this, [this] { OnOffVolume(); });
  BindTap(node(), "Statistics", this, [this] { ButonClickShowThongKe(); });
  BindTap(node(), "History", this, [this] { ButtonClickShowHistory(); });
  BindTap(node(), "Guide", this, [this] { ButtonGuide(); });
  BindTap(node(), "Back", this, [this] { ButtonClickBackDuvEz(); });
  node().SetActive(true);
  // Only the Bar child is hidden; the node stays active, so OnUpdate can keep watching for the
  // back key.
  SetVisible(node(), "Bar", false);
}

void TaiXiuSetting::Slide(bool open) {
  keyShowPopup = open;
  Node& bar = node().At("Bar");
  // A tween still running from an earlier opening would otherwise go on scaling the bar against
  // the new one. Opening grows the bar from a fifth of its height; closing is immediate.
  KillTweens(bar);
  if (open) {
    bar.SetActive(true);
    bar.SetScale(Vec3(1, 0.2f, 1));
    ScaleTo(bar, 1, 0.25f).Eased(Ease::OutBack);
  } else {
    bar.SetActive(false);
  }
}

void TaiXiuSetting::ButtonOpenSetting() {
  Slide(!keyShowPopup);
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
}

void TaiXiuSetting::ClosePopupSetting() {
  if (keyShowPopup) Slide(false);
}

void TaiXiuSetting::OnStarted() {
  sound_.Attach(node(), {"Bar/Sound/Icon"});
  sound_.Load();
}

void TaiXiuSetting::OnOffVolume() { sound_.Flip(); }

void TaiXiuSetting::ButonClickShowThongKe() {
  TaiXiuUIManager::instance()->contentPopups().Show("ThongKe");
  ClosePopupSetting();
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
}

void TaiXiuSetting::ButtonClickShowHistory() {
  TaiXiuUIManager::instance()->contentPopups().Show("History");
  ClosePopupSetting();
  if (TaiXiuLichSu* history = TaiXiuLichSu::instance()) history->HideMD5AllItem();
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
}

void TaiXiuSetting::ButtonClickBackDuvEz() {
  TaiXiuUIManager::instance()->systemPopups().Show("BackToDuvEz");
  ClosePopupSetting();
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
}

void TaiXiuSetting::ButtonGuide() {
  TaiXiuSoundFxManager::Play(TaiXiuSoundFxManager::soundClick);
  ClosePopupSetting();
  TABLE::OpenRulesPage(XarnGameType::TaiXiu);
}

void TaiXiuSetting::OnUpdate() {
  if (!Service<Input>().KeyDown(Key::Back)) return;
  // The host's rules page, over the table, closes by itself on the back key; the player stays at the table.
  if (TABLE::RulesPageShown()) return;
  // Open popups get the key first. Only when this call does not take it does the dialog for going
  // back appear.
  if (TABLE::LeaveOnBackKey(TaiXiuUIManager::instance()->systemPopups(), "Disconnect", {})) return;
  ButtonClickBackDuvEz();
}

ZUVI_SCRIPT(TaiXiuThongKe)
ZUVI_SCRIPT(TaiXiuLichSu)
ZUVI_SCRIPT(TaiXiuSetting)

}  // namespace ZUVI::XARN::TaiXiu
