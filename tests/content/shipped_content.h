// A world with every bundle of the content that ships open, as the build has packed it.
#pragma once

#include <gtest/gtest.h>

#include "app/client.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/content/format/listing.h"
#include "engine/content/prefab.h"
#include "engine/content/resources.h"
#include "engine/scene/world.h"
#include "net/wire/keys.h"
#include "net/wire/scramble.h"

namespace ZUVI {

// GoogleTest builds the fixture anew for each test, so each one opens all the listed bundles
// again.
class ShippedContent : public testing::Test {
 protected:
  ShippedContent() {
    const std::filesystem::path folder = ClientOptions::DefaultContentFolder();
    OpenContent(folder);
    const Listing listing = json::Parse<Listing>(ReadWholeFile(folder / kServedFolder / kListingFile).value()).value();
    for (const ListedBundle& bundle : listing.bundles) {
      const std::filesystem::path file = folder / kServedFolder / bundle.path;
      if (bundle.scrambled) {
        // A scrambled bundle is decrypted and opened from memory; the others are opened straight
        // from their files.
        resources.OpenMemory(bundle.name, wire::DecryptFile(wire::Keys().KeyEncryptAssetBundle, file).value());
      } else {
        resources.OpenFile(bundle.name, file);
      }
    }
  }

  // Members are set up in this order before the constructor's body runs, so the world exists
  // before the service is looked up.
  World world;
  Resources& resources = Service<Resources>();
};

}  // namespace ZUVI
