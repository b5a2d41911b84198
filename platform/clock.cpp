// Milliseconds, sleeping and the date: virtual in headless runs.
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>

#include "platform/headless.h"
#include "platform/headless_session.h"
#include "platform/system.h"

namespace {
const char* const kMonths[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Taken at program start, so MillisecsNow counts from about 0. The steady clock does not jump when
// the system time is changed.
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

struct TDateTime {
  int Year, Month, Day, Hour, Minute, Second;  // Month 1..12
};

// Uses the session's fixed date only in a headless run and only when all six numbers parse;
// otherwise the local time is read. The month is checked because CurrentDate uses it as an index
// into kMonths.
TDateTime Now() {
  const std::string& fixed = Session().FixedDate;
  TDateTime t{};
  if (IsHeadless() && !fixed.empty() &&
      std::sscanf(fixed.c_str(), "%d-%d-%d %d:%d:%d", &t.Year, &t.Month, &t.Day, &t.Hour, &t.Minute, &t.Second) == 6 &&
      t.Month >= 1 && t.Month <= 12)
    return t;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The C library counts years from 1900 and months from 0.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}
}  // namespace

int MillisecsNow() {
  if (IsHeadless()) return static_cast<int>(Session().Clock);
  auto elapsed = std::chrono::steady_clock::now() - kStart;
  return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

// A headless run moves its clock forward instead of sleeping: at 1000, a delay of 20 makes
// MillisecsNow return 1020 at once. Code that waits for a time to pass therefore still gets there.
void DelayMillisecs(int ms) {
  if (ms <= 0) return;
  if (IsHeadless()) {
    Session().Clock += ms;
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// Headless runs pass the wait to OnIdleFrame, even one of 0 or less; otherwise this is a plain
// delay.
void IdleMillisecs(int ms) {
  if (IsHeadless()) {
    OnIdleFrame(ms);
    return;
  }
  DelayMillisecs(ms);
}

// Day 5 of month 3 comes out as "05 Mar" followed by the year, with English month names whatever
// the game's language.
std::string CurrentDate() {
  TDateTime t = Now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d %s %04d", t.Day, kMonths[t.Month - 1], t.Year);
  return buf;
}

std::string CurrentTime() {
  TDateTime t = Now();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
  return buf;
}
