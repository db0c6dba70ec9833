#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "boot/push_controller.h"
#include "engine/scene/world.h"

namespace ZUVI {
namespace {

/// The phone's clock seven hours ahead of universal time, for the length of a test.
struct PhoneClockAhead : testing::Test {
  PhoneClockAhead() {
    if (const char* zone = std::getenv("TZ")) saved = zone;
    setenv("TZ", "ICT-7", 1);
    tzset();
  }
  ~PhoneClockAhead() override {
    if (saved.empty()) {
      unsetenv("TZ");
    } else {
      setenv("TZ", saved.c_str(), 1);
    }
    tzset();
  }
  std::string saved;
};

constexpr std::int64_t kJan1At0100Utc = 1798765200000;  // 2027-01-01 08:00 on the phone
constexpr std::int64_t kJan2At0100Utc = 1798851600000;  // 2027-01-02 08:00 on the phone

// The schedule's times and the morning reminder are the phone's own clock, not universal time.
TEST_F(PhoneClockAhead, ReadsPushTimesAndTheMorningReminderOnThePhonesClock) {
  EXPECT_EQ(ParsePushTime(" 01/01/2027 08:00:00 "), kJan1At0100Utc);
  EXPECT_FALSE(ParsePushTime("2027-01-01 08:00:00"));
  EXPECT_FALSE(ParsePushTime("01/01/2027 08:00:00 tomorrow"));
  struct Case {
    std::int64_t now;
    std::int64_t reminder;
  };
  for (const Case& row : {Case{kJan1At0100Utc - 30 * 60'000, kJan1At0100Utc},  // 07:30: this morning's
                          Case{kJan1At0100Utc, kJan2At0100Utc},                // 08:00 sharp: tomorrow's
                          Case{kJan1At0100Utc + 60 * 60'000, kJan2At0100Utc}}) {
    EXPECT_EQ(NextLocalTime(row.now, 8), row.reminder) << row.now;
  }
}

// An entry with action 0 carries no action; the parameters of another stop at the first empty one.
TEST(PushSchedule, TakesAnActionOnlyWhenItIsOne) {
  World world;
  PushModel model;
  model.ConverData(R"({"Result":1,"Data":[
    {"Content":["en","Spin today"],"Title":["en","Wheel"],"TimeShow":"01/01/2030 08:00:00",
     "Params":[{"Action":0,"Param":["x"]}]},
    {"Content":["en","A gift"],"Title":["en","Gift"],"TimeShow":"02/01/2030 08:00:00",
     "Params":[{"Action":3401,"Param":["CODE","","late"]}]}]})");
  ASSERT_EQ(model.mapData.size(), 2u);
  for (const auto& [key, message] : model.mapData) {
    if (message.content.at("en") == "Spin today") {
      EXPECT_TRUE(message.param.empty());
    } else {
      EXPECT_EQ(message.param, (std::map<std::string, std::string>{{"action", "3401"}, {"param_1", "CODE"}}));
    }
  }
}

}  // namespace
}  // namespace ZUVI
