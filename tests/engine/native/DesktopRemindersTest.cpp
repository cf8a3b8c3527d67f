/*
 * Checks how reminders are handed to the desktop as systemd user timers, and how the app falls
 * back to showing them itself. ScheduledNotifications keeps the reminders and passes them to
 * SystemdUserTimers, which runs outside programs. Here those programs are small scripts, put first
 * on PATH, that record their arguments, so a test schedules, polls or cancels and then reads back
 * the calls. The recording presenter shows what the app displayed on its own.
 */
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../support/TempFolder.h"
#include "engine/native/RecordingAudio.h"
#include "engine/native/RecordingNotificationPresenter.h"
#include "engine/native/ScheduledNotifications.h"
#include "engine/native/SystemdUserTimers.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Stand-ins for systemd-run, systemctl and notify-send, first on PATH: each call writes its
// argument vector (NUL-separated) to "<name>.<n>.args" and exits with the status in "<name>.exit"
// (0 when there is none).
class StandIns {
  public:
    explicit StandIns(const fs::path& folder) : folder_(folder) {
        fs::create_directories(folder_);
        // The script counts the existing records before it writes, so all arguments of one call go
        // into one file, numbered from 0. A call without arguments leaves no file and would not be
        // counted.
        for (const char* name : {"systemd-run", "systemctl", "notify-send"}) {
            const fs::path p = folder_ / name;
            std::ofstream(p) << "#!/bin/sh\n"
                                "n=$(ls \"$0\".*.args 2>/dev/null | wc -l)\n"
                                "for a in \"$@\"; do printf '%s\\0' \"$a\" >> \"$0.$n.args\"; done\n"
                                "[ -f \"$0.exit\" ] && exit \"$(cat \"$0.exit\")\"\n"
                                "exit 0\n";
            ::chmod(p.c_str(), 0700);
        }
        if (const char* p = std::getenv("PATH")) oldPath_ = p;
        // The old PATH stays behind the new folder because the scripts themselves need ls, wc and
        // cat from it.
        setenv("PATH", (folder_.string() + ":" + oldPath_).c_str(), 1);
    }
    ~StandIns() { setenv("PATH", oldPath_.c_str(), 1); }

    // The script records its arguments before it looks for this file, so a call that fails is
    // still counted.
    void failWith(const std::string& name, int status) {
        std::ofstream(folder_ / (name + ".exit")) << status;
    }
    std::vector<std::vector<std::string>> calls(const std::string& name) const {
        std::vector<std::vector<std::string>> out;
        // Records are numbered without gaps, so the first missing number marks the end.
        for (int n = 0;; ++n) {
            const fs::path file = folder_ / (name + "." + std::to_string(n) + ".args");
            if (!fs::exists(file)) break;
            std::ifstream in(file, std::ios::binary);
            std::vector<std::string> args;
            // Every argument was written with a NUL after it, so spaces, line breaks and empty
            // arguments come back unchanged.
            for (std::string a; std::getline(in, a, '\0');) args.push_back(a);
            out.push_back(args);
        }
        return out;
    }
    fs::path path(const std::string& name) const { return folder_ / name; }

  private:
    fs::path folder_;
    std::string oldPath_;
};

class DesktopRemindersTest : public ::testing::Test {
  protected:
    // Reminders name the .m4a file, while the desktop is expected to be given the .wav of the same
    // name, so both have to exist.
    void SetUp() override {
        fs::create_directories(dir / "res");
        fs::create_directories(dir / "docs");
        std::ofstream(dir / "res" / "tono.m4a") << "tone";
        std::ofstream(dir / "res" / "tono.wav") << "tone";
    }
    SystemdUserTimers::Options options() const {
        return {SystemdUserTimers::prefixFor(dir / "docs"), dir / "res"};
    }
    // The hand-over is passed by address and used by later calls, so it must outlive the returned
    // object. The tests declare the timers first, which destroys them last.
    std::unique_ptr<ScheduledNotifications> start(NotificationHandOver& desktop) {
        return std::make_unique<ScheduledNotifications>(dir / "docs", dir / "res", presenter, audio,
                                                        &desktop);
    }
    LocalNotification reminder(int64_t at, std::string alert = "Have you logged your meals?") {
        return {"", at, std::move(alert), 0, "tono.m4a", {{"c1", "ForkTally"}}};
    }

    test::TempFolder dir;
    // This must come after dir, whose path it uses. It is also destroyed before dir, so PATH is
    // restored before the folder goes.
    StandIns programs{dir / "bin"};
    RecordingNotificationPresenter presenter;
    RecordingAudio audio;
};

TEST_F(DesktopRemindersTest, eachReminderBecomesATransientTimerOfTheAppsOwnAndTheAppDoesNotShowItAgain) {
    SystemdUserTimers timers(options());
    auto notes = start(timers);
    const int64_t at = 1772467205;  // 2026-03-02 16:00:05 UTC
    // A text that a shell would run is only ever a text here.
    const std::string alert = "-x $(touch pwned); 'quoted' \"too\"";
    for (int d = 0; d < 7; ++d) ASSERT_FALSE(notes->schedule(reminder(at + d * 86400, alert)).empty());

    const auto calls = programs.calls("systemd-run");
    ASSERT_EQ(calls.size(), 7u);
    const std::string prefix = SystemdUserTimers::prefixFor(dir / "docs");
    // The whole argument vector is compared because each piece has to arrive as one argument, with
    // no shell in between. The second "--" ends the options of notify-send, so an alert that
    // begins with "-x" is still taken as text.
    EXPECT_EQ(calls[0], (std::vector<std::string>{
                            "--user", "--quiet", "--collect", "--unit=" + prefix + "-n1",
                            "--on-calendar=2026-03-02 16:00:05 UTC", "--timer-property=AccuracySec=1s", "--",
                            programs.path("notify-send").string(), "--app-name=ForkGauge",
                            "--hint=string:sound-file:" + (dir / "res" / "tono.wav").string(), "--",
                            "ForkGauge", alert}));
    // Index 4 is the calendar argument. The seventh reminder is six days after the first, so 2
    // March becomes 8 March at the same UTC time.
    EXPECT_EQ(calls[6][4], "--on-calendar=2026-03-08 16:00:05 UTC");
    EXPECT_FALSE(fs::exists("pwned"));
    for (const LocalNotification& n : notes->pending()) EXPECT_EQ(n.desktopName.rfind(prefix + "-n", 0), 0u);

    // Due: the desktop shows them; the app forgets them and shows none.
    EXPECT_EQ(notes->poll(at + 7 * 86400), 0);
    EXPECT_TRUE(presenter.shown.empty());
    EXPECT_TRUE(notes->pending().empty());
    EXPECT_TRUE(programs.calls("systemctl").empty());
}

TEST_F(DesktopRemindersTest, cancelAllStopsExactlyTheTimersItMadeEvenFromAnEarlierRun) {
    const int64_t at = 1772467205;
    {
        // The inner scope ends the first run and destroys both objects. What the second run knows
        // about the timers can come only from the documents folder they share.
        SystemdUserTimers timers(options());
        auto notes = start(timers);
        for (int d = 0; d < 3; ++d) notes->schedule(reminder(at + d * 86400));
    }
    SystemdUserTimers timers(options());
    auto notes = start(timers);
    notes->cancelAll();
    const auto stops = programs.calls("systemctl");
    ASSERT_EQ(stops.size(), 1u);
    const std::string prefix = SystemdUserTimers::prefixFor(dir / "docs");
    // One call stops all three units. The names are those given to systemd-run with ".timer"
    // added, so timers of other programs are not touched.
    EXPECT_EQ(stops[0], (std::vector<std::string>{"--user", "--quiet", "stop", "--", prefix + "-n1.timer",
                                                  prefix + "-n2.timer", prefix + "-n3.timer"}));
    EXPECT_TRUE(notes->pending().empty());
    // Nothing left to stop: a second cancel asks the desktop nothing.
    notes->cancelAll();
    EXPECT_EQ(programs.calls("systemctl").size(), 1u);
}

TEST_F(DesktopRemindersTest, withoutAServiceManagerTheAppShowsTheReminderItselfOnce) {
    // The failure is arranged before the first reminder is scheduled, since that is when the
    // service manager is asked.
    programs.failWith("systemd-run", 1);
    SystemdUserTimers timers(options());
    auto notes = start(timers);
    const int64_t at = 1772467205;
    notes->schedule(reminder(at));
    notes->schedule(reminder(at + 86400));
    // Refused once, not asked again in this run.
    EXPECT_EQ(programs.calls("systemd-run").size(), 1u);
    for (const LocalNotification& n : notes->pending()) EXPECT_TRUE(n.desktopName.empty());

    // The result of poll is the number of reminders shown. Only the first is due at this time, and
    // the second poll gives 0 because a reminder is dropped once shown.
    EXPECT_EQ(notes->poll(at), 1);
    EXPECT_EQ(notes->poll(at), 0);
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].alert, "Have you logged your meals?");
    // What it refused is withdrawn in case it was made all the same; cancelling later stops nothing.
    notes->cancelAll();
    EXPECT_EQ(programs.calls("systemctl").size(), 1u);
}

TEST_F(DesktopRemindersTest, noNotifierMeansNoHandingOver) {
    SystemdUserTimers::Options o = options();
    o.notifySend = "no-such-notifier-program";
    SystemdUserTimers timers(o);
    auto notes = start(timers);
    notes->schedule(reminder(1772467205));
    EXPECT_TRUE(programs.calls("systemd-run").empty());
    EXPECT_EQ(notes->poll(1772467205), 1);
}

TEST(SystemdUserTimers, twoDocumentsFoldersNeverShareTimerNames) {
    test::TempFolder a, b;
    const std::string pa = SystemdUserTimers::prefixFor(a.path()),
                      pb = SystemdUserTimers::prefixFor(b.path());
    EXPECT_NE(pa, pb);
    EXPECT_EQ(pa.rfind("forkgauge-reminder-", 0), 0u);
    // The prefix depends on the folder and not on how its path is spelled, so a trailing "." still
    // finds the timers of an earlier run.
    EXPECT_EQ(pa, SystemdUserTimers::prefixFor(a.path() / "."));
}

}  // namespace
}  // namespace eng
