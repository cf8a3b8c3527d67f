#include "engine/native/KeyValueBox.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;

KeyValueBox KeyValueBox::open(const fs::path& folder, const std::string& name) {
    KeyValueBox box;
    box.name_ = name;
    box.path_ = folder / name;
    std::error_code ec;
    if (!fs::exists(box.path_, ec)) return box;

    std::ifstream in(box.path_, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Value parsed = Value::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (in.bad() || parsed.is_discarded() || !parsed.is_object()) {
        // Keep the unreadable file for a person to look at; never overwrite it with an empty box.
        const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::seconds(1);
        box.setAside_ = box.path_;
        box.setAside_ += ".unreadable-" + std::to_string(stamp);
        fs::rename(box.path_, box.setAside_, ec);
        if (ec) box.setAside_.clear();
        return box;
    }
    box.values_ = std::move(parsed);
    return box;
}

bool KeyValueBox::has(std::string_view key) const { return find(key) != nullptr; }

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

void KeyValueBox::set(std::string_view key, Value value) { values_[std::string(key)] = std::move(value); }

void KeyValueBox::erase(std::string_view key) { values_.erase(std::string(key)); }

KeyValueBox::Value& KeyValueBox::at(std::string_view key) { return values_[std::string(key)]; }

bool KeyValueBox::save() const {
    const std::string text = values_.dump(1, ' ', false, Value::error_handler_t::replace);
    fs::path tmp = path_;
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
    if (std::rename(tmp.c_str(), path_.c_str()) != 0) {
        ::unlink(tmp.c_str());
        return false;
    }
    return true;
}

bool KeyValueBox::destroy() {
    values_ = Value::object();
    std::error_code ec;
    fs::remove(path_, ec);
    return !ec;
}

}  // namespace eng
