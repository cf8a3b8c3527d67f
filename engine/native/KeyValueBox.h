#pragma once
#include <filesystem>
#include <future>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace eng {

// A key-value box kept as one file in the documents folder ("settings", "foods").
// Values are JSON values: booleans, numbers, strings, lists (JSON arrays; the app's
// one-based indexing is done by its own accessors), records and date records (objects).
// An absent key is distinct from false. Saves are whole and atomic.
class KeyValueBox {
  public:
    using Value = nlohmann::json;

    // Opens the box `name` in `folder`. A missing file gives an empty box. A file that cannot
    // be read or parsed is moved aside (renamed, never deleted) and the box opens empty.
    static KeyValueBox open(const std::filesystem::path& folder, const std::string& name);

    // The box's values from the text of its file, or nothing when the text is not a box.
    static std::optional<Value> fromText(std::string_view text);

    const std::string& name() const { return name_; }
    const std::filesystem::path& path() const { return path_; }

    bool has(std::string_view key) const;
    // The stored value, or nullptr when the key is absent.
    const Value* find(std::string_view key) const;
    // Typed getters: the default when the key is absent or holds another type.
    bool getBool(std::string_view key, bool def) const;
    double getNumber(std::string_view key, double def) const;
    std::string getString(std::string_view key, const std::string& def) const;

    void set(std::string_view key, Value value);
    void erase(std::string_view key);
    // Mutable access to a key's value, creating it as null when absent.
    Value& at(std::string_view key);
    const Value& all() const { return values_; }
    // Puts back values taken from all() earlier: a change that could not be saved is undone, so
    // the box holds what its file holds. A value that is not a record is refused.
    void restore(Value values) {
        if (values.is_object()) values_ = std::move(values);
    }

    // Writes the whole box to a temporary file, flushes it and renames it over the old file,
    // so a crash mid-save leaves the old or the new box, never a broken one. False on failure.
    bool save() const;
    // The same save of the values as they are now, written on a thread of its own while the
    // caller goes on. Any later save or destroy waits for it first, so saves land in order;
    // finishSaving() waits for it and says whether it worked (true when there was none).
    void saveInBackground();
    bool finishSaving() const;
    // Empties the box and deletes its file. False when the file exists and cannot be deleted.
    bool destroy();

    // Where an unreadable file was moved on open, empty when nothing was moved.
    const std::filesystem::path& setAside() const { return setAside_; }

  private:
    std::string text() const;

    std::string name_;
    std::filesystem::path path_;
    std::filesystem::path setAside_;
    Value values_ = Value::object();
    mutable std::shared_future<bool> saving_;  // a background save, until waited for
};

}  // namespace eng
