/*
 * Keeps the schedule as a JSON array under "pending" in a key-value box, with a counter "nextId"
 * beside it for the ids. schedule() offers a notification to the desktop first and stores it with
 * the name the desktop gave back. That stored name later decides what poll() does with a due
 * entry: one without a name is presented here, one with a name is dropped without showing.
 * cancelAll() uses the same names to withdraw what the desktop holds.
 */
#include "engine/native/ScheduledNotifications.h"

#include <algorithm>
#include <cstdio>

namespace eng {

namespace {

using Json = nlohmann::json;

// The keys written here are the ones fromJson() reads, so a renamed key makes entries saved by an
// earlier run lose that value, or be skipped altogether for "id" and "at".
Json toJson(const LocalNotification& n) {
    return {{"id", n.id},       {"at", n.fireAtEpochSeconds}, {"alert", n.alert},        {"badge", n.badge},
            {"sound", n.sound}, {"custom", n.custom},         {"desktop", n.desktopName}};
}

// A stored entry read back; one that is not a proper entry is skipped, not fatal.
bool fromJson(const Json& j, LocalNotification& n) {
    // A missing key yields a null Json, which fails the type test instead of throwing. "id" and
    // "at" are required, and "at" must be an integer, so 5.0 is refused; the fields below fall
    // back to empty or 0.
    if (!j.is_object() || !j.value("id", Json()).is_string() || !j.value("at", Json()).is_number_integer())
        return false;
    n.id = j["id"].get<std::string>();
    n.fireAtEpochSeconds = j["at"].get<int64_t>();
    n.alert = j.value("alert", Json()).is_string() ? j["alert"].get<std::string>() : "";
    n.badge = j.value("badge", Json()).is_number_integer() ? j["badge"].get<int>() : 0;
    n.sound = j.value("sound", Json()).is_string() ? j["sound"].get<std::string>() : "";
    n.custom = j.value("custom", Json::object());
    n.desktopName = j.value("desktop", Json()).is_string() ? j["desktop"].get<std::string>() : "";
    return true;
}

// Only a plain file name of the resources folder is played: nothing outside it can be named.
bool isPlainFileName(const std::string& name) {
    // The lone ".." needs its own test because it holds no slash, while "../a.wav" is caught by
    // the slash. A NUL would end the name early once it reaches a C file call.
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace

ScheduledNotifications::ScheduledNotifications(const std::filesystem::path& documentsFolder,
                                               std::filesystem::path resourcesFolder,
                                               NotificationPresenter& presenter, Audio& audio,
                                               NotificationHandOver* desktop)
    : box_(KeyValueBox::open(documentsFolder, boxName)),
      resources_(std::move(resourcesFolder)),
      presenter_(presenter),
      audio_(audio),
      desktop_(desktop) {
    // pending() and poll() dereference the found value without a check, so an array has to be
    // there from the start, even when the box is new or holds another type.
    if (!box_.find("pending") || !box_.find("pending")->is_array()) box_.set("pending", Json::array());
}

std::string ScheduledNotifications::schedule(LocalNotification n) {
    // The counter is stored apart from the list and cancelAll() leaves it alone, so ids go on
    // rising: with 7 stored, this one becomes "n7" and 8 is stored.
    const int64_t next = static_cast<int64_t>(box_.getNumber("nextId", 1));
    n.id = "n" + std::to_string(next);
    n.desktopName.clear();
    box_.set("nextId", next + 1);
    // Comes before the entry is written, so that the saved JSON already carries the desktop's
    // name; without it a later run would show the notification a second time.
    if (desktop_)
        if (auto name = desktop_->handOver(n)) n.desktopName = *name;
    box_.at("pending").push_back(toJson(n));
    if (!box_.save()) {
        std::fprintf(stderr, "forkgauge: cannot save the notification schedule\n");
        // Not kept here, so not kept by the desktop either.
        if (desktop_ && !n.desktopName.empty()) desktop_->withdraw({n.desktopName});
        return {};
    }
    return n.id;
}

void ScheduledNotifications::cancelAll() {
    std::vector<std::string> handedOver;
    // The names exist only in the stored entries, so they are collected before the array is
    // emptied.
    for (const LocalNotification& n : pending())
        if (!n.desktopName.empty()) handedOver.push_back(n.desktopName);
    if (desktop_) desktop_->withdraw(handedOver);
    box_.set("pending", Json::array());
    if (!box_.save()) std::fprintf(stderr, "forkgauge: cannot save the notification schedule\n");
}

bool ScheduledNotifications::replaceAll(std::vector<LocalNotification>& notifications) {
    Json pending = Json::array();
    int64_t next = static_cast<int64_t>(box_.getNumber("nextId", 1));
    for (LocalNotification& n : notifications) {
        // The new ids go back to the caller through the vector: with 5 stored, three notifications
        // become n5, n6 and n7 and the counter goes to 8.
        n.id = "n" + std::to_string(next++);
        pending.push_back(toJson(n));
    }
    box_.set("nextId", next);
    box_.set("pending", std::move(pending));
    if (box_.save()) return true;
    std::fprintf(stderr, "forkgauge: cannot save the notification schedule\n");
    for (LocalNotification& n : notifications) n.id.clear();
    return false;
}

std::vector<LocalNotification> ScheduledNotifications::pending() const {
    std::vector<LocalNotification> out;
    for (const Json& j : *box_.find("pending")) {
        LocalNotification n;
        if (fromJson(j, n)) out.push_back(std::move(n));
    }
    return out;
}

// Splits the entries by time and desktop name. With now = 100, an entry at 120 is kept, one at 90
// without a name is shown, and one at 95 with a name is only dropped; the result is 1.
int ScheduledNotifications::poll(int64_t now) {
    std::vector<LocalNotification> due;
    Json keep = Json::array();
    bool forgotten = false;
    for (const Json& j : *box_.find("pending")) {
        LocalNotification n;
        if (!fromJson(j, n)) continue;
        if (n.fireAtEpochSeconds > now) {
            keep.push_back(j);
        } else if (n.desktopName.empty()) {
            due.push_back(n);
        } else {
            forgotten = true;  // the desktop shows it
        }
    }
    // Nothing came due, so the box is not written on every poll. Improper entries were left out of
    // the kept list and disappear with the next rewrite.
    if (due.empty() && !forgotten) return 0;
    // Forgotten before shown, so a crash while showing never shows them twice.
    box_.set("pending", std::move(keep));
    box_.save();
    // Stable, so notifications due at the same second are shown in the order they were stored.
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) {
        return a.fireAtEpochSeconds < b.fireAtEpochSeconds;
    });
    for (const LocalNotification& n : due) {
        presenter_.present(n);
        if (!n.sound.empty()) playSound(n.sound);
    }
    return static_cast<int>(due.size());
}

void ScheduledNotifications::playSound(const std::string& name) {
    if (!isPlainFileName(name)) return;
    auto it = sounds_.find(name);
    // Each name is loaded once and what load() returned is kept for the life of this object.
    if (it == sounds_.end()) it = sounds_.emplace(name, audio_.load(resources_ / name)).first;
    audio_.play(it->second);
}

}  // namespace eng
