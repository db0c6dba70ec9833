#include "engine/render/drawing_warm_up.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace ZUVI {

void DrawingWarmUp::Add(Node& copy, int round) {
  copy.SetActive(false);
  copies_.emplace_back(round, &copy);
}

void DrawingWarmUp::Run(const std::function<void()>& draw) {
  std::vector<std::pair<int, Ref<Node>>> copies = std::exchange(copies_, {});
  std::erase_if(copies, [](const auto& copy) { return !copy.second || copy.second->IsDoomed(); });
  std::vector<int> rounds;
  for (const auto& [round, copy] : copies) rounds.push_back(round);
  std::ranges::sort(rounds);
  rounds.erase(std::ranges::unique(rounds).begin(), rounds.end());
  // Whatever their scripts take from the world's random source as they are switched on is put back.
  const Random kept = Rng();
  for (const int round : rounds) {
    for (const auto& [in, copy] : copies) copy->SetActive(in == round);
    draw();
  }
  // Switched off at once, since a destroyed node stays in the tree until the end of the frame.
  for (const auto& [round, copy] : copies) {
    copy->SetActive(false);
    copy->Destroy();
  }
  Rng() = kept;
}

}  // namespace ZUVI
