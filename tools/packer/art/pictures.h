// Works out every picture's size and recipe. Its pixels are drawn only if no cached page has them.
#pragma once

#include <string>
#include <vector>

#include "engine/content/format/picture_details.h"
#include "tools/packer/products.h"

namespace ZUVI::tools {

struct PlannedPicture {
  std::string area;
  std::string name;
  std::string where;
  /// In pixels.
  int width = 0;
  int height = 0;
  bool tile = false;
  /// Pictures that name the same page share pages of their own, so that the pages of what is drawn often need not
  /// hold what is drawn seldom. Empty for the area's common pages.
  std::string page;
  /// Without page and region.
  PictureDetails details;
  /// Encoded pixels.
  Blob pixels;
};

struct PicturePlan {
  std::vector<PlannedPicture> pictures;
  std::vector<Product> fonts;
};

PicturePlan PlanPictures(const Sources& sources, const std::vector<SourceFile>& sheets, const Cache& cache);

}  // namespace ZUVI::tools
