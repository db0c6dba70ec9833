/*
 * Checks how messages reach their listeners, directly or through the queue. Listeners are attached
 * for a pair of main and sub ID, and each writes to a shared string, so that the string shows who
 * heard what and in which order.
 */
#include "framework/stores/messaging_system.h"
#include "tests/framework/framework_world.h"

namespace ZUVI {
namespace {

struct Listener : Object {
  Listener(std::string* heard, char mark) : heard(heard), mark(mark) {}
  std::string* heard;
  char mark;
  // Writes its mark, then the first byte of the body if there is one: 'b' with body "x" gives
  // "bx", with an empty body just "b".
  void Hear(const MessageBase& message) {
    *heard += mark;
    if (!message.Data.empty()) *heard += static_cast<char>(message.Data[0]);
  }
};

using Messaging = FrameworkWorld;

MessageBase Message(std::int32_t main, std::int32_t sub, const wire::Bytes& body) {
  MessageBase message;
  message.Header.MainID = main;
  message.Header.AssistantID = sub;
  message.Data = body;
  return message;
}

TEST_F(Messaging, ListenersRunNewestFirstOnceEachAndEndWithTheirTarget) {
  MessagingSystem& messaging = MessagingSystem::Instance();
  std::string heard;
  Listener first(&heard, 'a');
  auto second = std::make_unique<Listener>(&heard, 'b');
  EXPECT_TRUE(messaging.AttachListener(1, 2, first, &Listener::Hear));
  EXPECT_TRUE(messaging.AttachListener(1, 2, *second, &Listener::Hear));
  // The same listener is refused a second time for the same pair, but accepted for another sub ID.
  EXPECT_FALSE(messaging.AttachListener(1, 2, first, &Listener::Hear));
  EXPECT_TRUE(messaging.AttachListener(1, 3, first, &Listener::Hear));

  const wire::Bytes body{'x'};
  EXPECT_TRUE(messaging.TriggerMessage(Message(1, 2, body)));
  EXPECT_EQ(heard, "bxax");
  // Destroying the target is enough to end its listening; nothing is detached by hand.
  second.reset();
  EXPECT_TRUE(messaging.TriggerMessage(Message(1, 2, {})));
  EXPECT_EQ(heard, "bxaxa");
  EXPECT_FALSE(messaging.TriggerMessage(Message(1, 4, {})));
  EXPECT_FALSE(messaging.QueueMessage(Message(9, 2, {})));
}

TEST_F(Messaging, TheQueueKeepsItsOwnBodiesAndReleasesOneASixthOfASecond) {
  MessagingSystem& messaging = MessagingSystem::Instance();
  std::string heard;
  Listener listener(&heard, '.');
  messaging.AttachListener(5, 0, listener, &Listener::Hear);
  wire::Bytes reused{'1'};
  const auto queue = [&](std::string_view bodies) {
    for (const char body : bodies) {
      reused[0] = body;
      EXPECT_TRUE(messaging.QueueMessage(Message(5, 0, reused)));
    }
    // The buffer is overwritten after queueing, so an X in the result would mean that a message
    // still pointed into it.
    reused[0] = 'X';
  };
  queue("12");
  // One sixth is about 0.167 s: nothing is due after 0.1 s, the first message is after 0.2 s and
  // the second after 0.4 s.
  world.Step(0.1);
  EXPECT_EQ(heard, "");
  world.Step(0.1);
  EXPECT_EQ(heard, ".1");
  world.Step(0.1);
  EXPECT_EQ(heard, ".1");
  world.Step(0.1);
  EXPECT_EQ(heard, ".1.2");

  // Time saved up while nothing waits lets the next messages go out one a frame.
  world.Run(0.5);
  queue("345");
  // Half a second is three sixths, enough for all three messages; these frames alone add up to
  // only 0.03 s.
  for (int frame = 0; frame < 3; ++frame) world.Step(0.01);
  EXPECT_EQ(heard, ".1.2.3.4.5");
  EXPECT_EQ(messaging.Queued(), 0u);
}

}  // namespace
}  // namespace ZUVI
