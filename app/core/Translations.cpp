#include "app/core/Translations.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace fg {

namespace {

// Reads the table straight into its rows, without building the whole document first: the same
// rules as fromJson (an object of objects; texts that are not strings are left out).
class TableReader : public nlohmann::json_sax<nlohmann::json> {
  public:
    using Rows = std::unordered_map<std::string, std::unordered_map<std::string, std::string>>;
    explicit TableReader(Rows& rows) : rows_(rows) {}
    std::string problem;

    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t&) override { return scalar(); }
    bool binary(binary_t&) override { return scalar(); }
    bool string(string_t& text) override {
        if (depth_ == 2) (*row_)[language_] = std::move(text);
        return scalar();
    }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return --depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        if (depth_ == 1) key_ = std::move(k);
        if (depth_ == 2) language_ = std::move(k);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        problem = "not JSON";
        return false;
    }

  private:
    bool scalar() {
        if (depth_ == 0) return fail("the translation table is not an object");
        if (depth_ == 1) return fail("translation key '" + key_ + "' has no texts");
        return true;  // a text, or anything deeper, which is left out
    }
    bool open(bool object) {
        if (depth_ == 0 && !object) return fail("the translation table is not an object");
        if (depth_ == 1) {
            if (!object) return fail("translation key '" + key_ + "' has no texts");
            row_ = &rows_[key_];
        }
        ++depth_;
        return true;
    }
    bool fail(std::string why) {
        problem = std::move(why);
        return false;
    }

    Rows& rows_;
    int depth_ = 0;
    std::string key_, language_;
    std::unordered_map<std::string, std::string>* row_ = nullptr;
};

}  // namespace

Translations Translations::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the translation table " + file.string());
    const std::string text(std::istreambuf_iterator<char>(in), {});
    Translations t;
    TableReader reader(t.table_);
    if (!nlohmann::json::sax_parse(text, &reader)) {
        if (reader.problem == "not JSON" || reader.problem.empty())
            throw std::runtime_error("the translation table " + file.string() + " is not JSON");
        throw std::runtime_error(reader.problem);
    }
    return t;
}

Translations Translations::fromJson(const nlohmann::json& table) {
    if (!table.is_object()) throw std::runtime_error("the translation table is not an object");
    Translations t;
    for (const auto& [key, texts] : table.items()) {
        if (!texts.is_object()) throw std::runtime_error("translation key '" + key + "' has no texts");
        auto& row = t.table_[key];
        for (const auto& [lang, text] : texts.items()) {
            if (text.is_string()) row[lang] = text.get<std::string>();
        }
    }
    return t;
}

const std::string* Translations::find(std::string_view key, std::string_view language) const {
    auto row = table_.find(std::string(key));
    if (row == table_.end()) return nullptr;
    auto text = row->second.find(std::string(language));
    return text == row->second.end() ? nullptr : &text->second;
}

std::string Translations::get(std::string_view key, std::string_view language) const {
    if (const std::string* t = find(key, language)) return *t;
    if (const std::string* t = find(key, "en")) return *t;
    return std::string(key);
}

bool Translations::has(std::string_view key, std::string_view language) const {
    return find(key, language) != nullptr;
}

}  // namespace fg
