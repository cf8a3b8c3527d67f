#include "engine/native/KeyValueBox.h"

#include "engine/core/OffCallersCpu.h"
#include "engine/native/JsonReader.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

namespace {

// Moves `path` to a name of its own beside it ("settings.unreadable-<stamp>[-n]") without ever
// replacing an earlier kept file. Returns the new name, empty when the file could not be moved.
fs::path setAsideUnreadable(const fs::path& path) {
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path;
        target += ".unreadable-" + std::to_string(stamp) + (n == 0 ? "" : "-" + std::to_string(n));
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
            return target;
        if (errno == EEXIST) continue;
        if (errno != EINVAL && errno != ENOSYS) return {};
        // A file system without RENAME_NOREPLACE: check, then rename.
        std::error_code ec;
        if (fs::exists(target, ec)) continue;
        fs::rename(path, target, ec);
        return ec ? fs::path{} : target;
    }
    return {};
}

// Makes a finished rename durable: the folder's entry is flushed as well as the file.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

KeyValueBox KeyValueBox::open(const fs::path& folder, const std::string& name) {
    KeyValueBox box;
    box.name_ = name;
    box.path_ = folder / name;
    std::error_code ec;
    if (!fs::exists(box.path_, ec)) return box;

    std::ifstream in(box.path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::optional<Value> parsed = in.bad() ? std::nullopt : fromText(text.str());
    if (!parsed) {
        // Keep the unreadable file for a person to look at; never overwrite it with an empty box.
        box.setAside_ = setAsideUnreadable(box.path_);
        return box;
    }
    box.values_ = std::move(*parsed);
    return box;
}

std::optional<KeyValueBox::Value> KeyValueBox::fromText(std::string_view text) {
    JsonResult parsed = JsonReader::parse(text);
    if (!parsed.ok() || !parsed.value->is_object()) return std::nullopt;
    return std::move(parsed.value);
}

bool KeyValueBox::has(std::string_view key) const {
    return find(key) != nullptr;
}

const KeyValueBox::Value* KeyValueBox::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool KeyValueBox::getBool(std::string_view key, bool def) const {
    const Value* v = find(key);
    return v && v->is_boolean() ? v->get<bool>() : def;
}

double KeyValueBox::getNumber(std::string_view key, double def) const {
    const Value* v = find(key);
    return v && v->is_number() ? v->get<double>() : def;
}

std::string KeyValueBox::getString(std::string_view key, const std::string& def) const {
    const Value* v = find(key);
    return v && v->is_string() ? v->get<std::string>() : def;
}

void KeyValueBox::set(std::string_view key, Value value) {
    values_[std::string(key)] = std::move(value);
}

void KeyValueBox::erase(std::string_view key) {
    values_.erase(std::string(key));
}

KeyValueBox::Value& KeyValueBox::at(std::string_view key) {
    return values_[std::string(key)];
}

namespace {

// The whole text through a temporary file, flushed, renamed over the old file, and the folder
// flushed after the rename.
bool writeWhole(const fs::path& path, const std::string& text) {
    fs::path tmp = path;
    tmp += ".saving";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

}  // namespace

std::string KeyValueBox::text() const {
    return values_.dump(1, ' ', false, Value::error_handler_t::replace);
}

bool KeyValueBox::save() const {
    (void)finishSaving();  // an earlier save in the background lands first
    return writeWhole(path_, text());
}

void KeyValueBox::saveInBackground() {
    (void)finishSaving();
    saving_ = std::async(std::launch::async, [path = path_, text = text(), off = OffCallersCpu()] {
                  off.stepAside();
                  return writeWhole(path, text);
              }).share();
}

bool KeyValueBox::finishSaving() const {
    if (!saving_.valid()) return true;
    const bool saved = saving_.get();
    saving_ = {};
    return saved;
}

bool KeyValueBox::destroy() {
    (void)finishSaving();
    values_ = Value::object();
    std::error_code ec;
    fs::remove(path_, ec);
    return !ec;
}

}  // namespace eng
