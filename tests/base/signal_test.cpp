/*
 * Checks that handles and signals cope with objects that vanish: a Ref turns false, and an
 * emission carries on while its listeners destroy owners, throw or destroy the signal itself.
 */
#include "base/signal.h"

#include <gtest/gtest.h>

#include "tests/support/logged_errors.h"

namespace ZUVI {
namespace {

TEST(Ref, TestsFalseAndThrowsOnceItsTargetIsGone) {
  auto target = std::make_unique<Object>();
  const Ref<Object> handle = target.get();
  EXPECT_TRUE(handle);
  target.reset();
  EXPECT_FALSE(handle);
  EXPECT_THROW(*handle, DeadReference);
}

TEST(Signal, SkipsListenersWhoseOwnerIsGoneEvenMidEmission) {
  Signal<int> signal;
  Object first;
  auto second = std::make_unique<Object>();
  std::string heard;
  signal.Connect(&first, [&](int value) {
    heard += std::to_string(value);
    second.reset();
    signal.Disconnect(&first);
    signal.Connect(&first, [&] { heard += "late"; });
  });
  signal.Connect(second.get(), [&] { heard += "dead"; });
  // Only the first listener runs here and adds "1"; the one that it connects waits for the next
  // emission and then adds "late".
  signal.Emit(1);
  signal.Emit(2);
  EXPECT_EQ(heard, "1late");
}

TEST(Signal, SurvivesAListenerThatThrowsOrDestroysIt) {
  LoggedErrors errors;
  auto signal = std::make_unique<Signal<>>();
  Object owner;
  signal->Connect(&owner, [] { throw std::runtime_error("oops"); });
  signal->Connect(&owner, [&] { signal.reset(); });
  // Reached only if the emission goes on after the listener before it has destroyed the signal.
  signal->Connect(&owner, [] { FAIL(); });
  signal->Emit();
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(errors.lines, std::vector<std::string>{"A listener of Object failed: oops"});
}

}  // namespace
}  // namespace ZUVI
